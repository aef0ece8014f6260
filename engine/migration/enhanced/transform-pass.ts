import chalk from 'chalk';
import { glob } from 'glob';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { inProjectLanguage } from '../lib/project-language.js';
import { ROUTER_COMPAT_ADDED, ROUTER_COMPAT_FILE, ROUTER_COMPAT_MODULE } from '../../transforms/index.js';
import { errorMessage } from '../../kernel/error-message.js';
import { keepAppFileAside } from './keep-app-file.js';
import { LARGEST_TRANSFORMED_BYTES } from './large-file.js';
import type { RunContext } from './passes.js';
import type { MigrationStats } from '../stats.js';
import { TRANSFORM_HEADING } from '../texts.js';
import { LARGE_FILE_SKIPPED, NOT_UTF8_SKIPPED, TRANSFORM_FAILED, TRANSFORMING } from './texts.js';
import { transformSource, type FileOutcome } from './transform-file.js';
import { TransformPool, workerCount } from './transform-worker.js';
import type { OutletTarget } from '../../transforms/lib/codemod-frame.js';
import { safeError, safeLog, writeHeldLines } from '../../kernel/safe-console.js';

// How a codemod's change shows in the dry run's list and in the closing report's counters.
const CHANGE_EFFECTS: Record<string, { label: string; count?: (stats: MigrationStats) => void }> = {
  'router-enhanced': { label: 'enhanced router code migration', count: (stats) => (stats.componentsTransformed += 1) },
  'vite-env-variables': { label: 'environment variables migration' },
  'static-image-imports': { label: 'static image imports migration' },
  helmet: { label: 'helmet to metadata migration', count: (stats) => (stats.seoMigrated = true) },
  'use-client-smart': { label: 'add "use client" directive', count: (stats) => (stats.clientDirectives += 1) },
};

// Files read ahead of the one being transformed, so the disk works while the codemods do.
const READ_AHEAD = 16;
// Files handed to the workers and not yet written: enough to keep every worker busy, few enough to hold.
const IN_FLIGHT = 64;

const STRICT_UTF8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** One source as the pass found it: skipped, too large, unreadable, or its text. */
type Source =
  | { kind: 'missing' }
  | { kind: 'large'; size: number }
  | { kind: 'not-utf8' }
  | { kind: 'unreadable'; error: unknown }
  | { kind: 'text'; text: string };

/**
 * Pass E: every source under src through the router, environment, image, head and
 * client-directive transforms. A real run works on the target's files, a dry run reads the
 * source project's. A file no transform changes is not written at all; a changed one keeps its
 * byte order mark and CRLF line breaks. When a converted file imports the router compat module,
 * the pass writes that module.
 *
 * Files are read ahead and written behind while the codemods work; each file's lines are printed
 * in turn, once the file before it is written, so they read exactly as one file at a time would.
 */
export async function runTransformPass(context: RunContext, stats: MigrationStats, layoutModules?: ReadonlySet<string>): Promise<void> {
  safeLog(TRANSFORM_HEADING);
  const base = context.dryRun ? context.source : context.target;
  const files = (await glob('src/**/*.{ts,tsx,js,jsx,mjs}', { cwd: base })).sort();
  const reads = files.map(() => undefined as Promise<Source> | undefined);
  const readAt = (index: number) => (reads[index] ??= readSource(path.join(base, files[index])));
  const outcomes: Promise<FileOutcome | undefined>[] = [];
  let needsRouterCompat = false;
  let turn = Promise.resolve();
  const workers = workerCount(files.length);
  const pool = workers > 0 ? new TransformPool(workers) : undefined;
  try {
    for (let index = 0; index < files.length; index++) {
      for (let ahead = index; ahead < Math.min(files.length, index + READ_AHEAD); ahead++) readAt(ahead);
      if (index >= IN_FLIGHT) {
        await outcomes[index - IN_FLIGHT];
        // Held no longer than needed: memory stays flat however many files there are.
        delete outcomes[index - IN_FLIGHT];
      }
      const source = await readAt(index);
      reads[index] = undefined;
      // Writes and printing behind this file get their turn on the event loop.
      if (!pool) await new Promise((resolve) => setImmediate(resolve));
      const relative = files[index];
      const fullPath = path.join(base, relative);
      // The transforms only name the file in what they print: the name the user knows.
      const shownPath = context.dryRun ? fullPath : path.join(context.shownTarget ?? context.target, relative);
      const outlets = outletTarget(relative, layoutModules);
      const outcome =
        source.kind !== 'text'
          ? Promise.resolve(undefined)
          : pool
            ? pool.transform(source.text, shownPath, outlets)
            : Promise.resolve(transformSource(source.text, shownPath, outlets));
      outcomes[index] = outcome;
      // The write starts as soon as the text is ready; only the printing waits for the file's turn.
      const written = outcome.then((ready) => writeChanged(context, fullPath, ready));
      turn = turn.then(async () => {
        if (source.kind === 'missing') return;
        if (source.kind === 'large') {
          safeLog(chalk.yellow(LARGE_FILE_SKIPPED(relative, Math.round(source.size / 1024))));
          return;
        }
        if (source.kind === 'not-utf8') {
          safeLog(chalk.yellow(NOT_UTF8_SKIPPED(relative)));
          return;
        }
        safeLog(TRANSFORMING(relative));
        const failed = (message: string) => {
          safeError(chalk.red(TRANSFORM_FAILED(relative)), message);
          if (context.dryRun) context.logger.logTransformation(relative, `failed: ${message}`);
          stats.failures.push(`${relative}: ${message}`);
        };
        if (source.kind === 'unreadable') return failed(errorMessage(source.error));
        if (await finishFile(context, stats, relative, (await outcome)!, written, failed)) needsRouterCompat = true;
      });
    }
    await turn;
  } finally {
    await pool?.close();
  }
  if (needsRouterCompat) {
    const compat = inProjectLanguage({ path: ROUTER_COMPAT_FILE, text: ROUTER_COMPAT_MODULE }, context.language)!;
    await keepAppFileAside(context, compat.path);
    await context.files.write(path.join(context.target, compat.path), compat.text);
    safeLog(ROUTER_COMPAT_ADDED.replace(ROUTER_COMPAT_FILE, compat.path));
  }
}

/**
 * Where some layout's `<Outlet />` sits below the layout's own component, only the modules of the
 * layouts' own components (`layoutModules`, without extension) turn it into `children`: any other
 * outlet reads the page from the nearest layout.
 */
function outletTarget(relative: string, layoutModules: ReadonlySet<string> | undefined): OutletTarget | undefined {
  if (!layoutModules) return undefined;
  const module = relative.slice(0, relative.length - path.extname(relative).length).split(path.sep).join('/');
  return layoutModules.has(module) || layoutModules.has(module.replace(/\/index$/, '')) ? 'children' : 'slot';
}

/** Writes a changed text; gives the failure instead of throwing it. */
async function writeChanged(context: RunContext, fullPath: string, outcome: FileOutcome | undefined): Promise<{ error: unknown } | undefined> {
  if (outcome?.text === undefined || outcome.failure !== undefined) return undefined;
  try {
    await context.files.rewrite(fullPath, outcome.text);
    return undefined;
  } catch (error) {
    return { error };
  }
}

/** Prints what the codemods printed, counts and records their changes and the write; true when it needs the compat module. */
async function finishFile(
  context: RunContext,
  stats: MigrationStats,
  relative: string,
  outcome: FileOutcome,
  written: Promise<{ error: unknown } | undefined>,
  failed: (message: string) => void,
): Promise<boolean> {
  writeHeldLines(outcome.output);
  for (const name of outcome.changedBy) {
    const effect = CHANGE_EFFECTS[name];
    effect.count?.(stats);
    if (context.dryRun) context.logger.logTransformation(relative, effect.label);
  }
  if (outcome.failure !== undefined) {
    failed(outcome.failure);
    return false;
  }
  const write = await written;
  if (write) failed(errorMessage(write.error));
  else stats.filesProcessed += 1;
  return outcome.importsRouterCompat;
}

/** A missing entry (a link to nothing) or one that is not a regular file is skipped; a source over the size limit is only named. */
async function readSource(fullPath: string): Promise<Source> {
  let size: number;
  try {
    const entry = await stat(fullPath);
    // A FIFO, socket or device named like a source would block the read; the copy named it already.
    if (!entry.isFile() && !entry.isDirectory()) return { kind: 'missing' };
    size = entry.size;
  } catch {
    return { kind: 'missing' };
  }
  if (size > LARGEST_TRANSFORMED_BYTES) return { kind: 'large', size };
  let bytes: Buffer;
  try {
    bytes = await readFile(fullPath);
  } catch (error) {
    return { kind: 'unreadable', error };
  }
  try {
    // Bytes that are not UTF-8 would come back as U+FFFD from a rewrite: such a file keeps its bytes.
    return { kind: 'text', text: STRICT_UTF8.decode(bytes) };
  } catch {
    return { kind: 'not-utf8' };
  }
}
