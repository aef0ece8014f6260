import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import {
  convertHelmetCode,
  convertRouterCodeEnhanced,
  convertStaticImageImports,
  convertViteEnvVariables,
  importsRouterCompat,
  ROUTER_COMPAT_ADDED,
  ROUTER_COMPAT_FILE,
  ROUTER_COMPAT_MODULE,
  smartAddUseClient,
} from '../transforms/index.js';
import { errorMessage } from '../kernel/error-message.js';
import { LARGEST_TRANSFORMED_BYTES } from './lib/large-file.js';
import type { RunContext } from './passes.js';
import type { MigrationStats } from './stats.js';
import { LARGE_FILE_SKIPPED, TRANSFORM_HEADING } from './texts.js';

const BYTE_ORDER_MARK = '\uFEFF';

/**
 * Pass E: every source under src through the router, environment, image, head and
 * client-directive transforms. A real run works on the target's files, a dry run reads the
 * source project's. A file no transform changes is not written at all; a changed one keeps its
 * byte order mark and CRLF line breaks. When a converted file imports the router compat module,
 * the pass writes that module.
 */
export async function runTransformPass(context: RunContext, stats: MigrationStats): Promise<void> {
  console.log(TRANSFORM_HEADING);
  const base = context.dryRun ? context.source : context.target;
  const files = (await glob('src/**/*.{ts,tsx}', { cwd: base })).sort();
  let needsRouterCompat = false;
  for (const relative of files) {
    const fullPath = path.join(base, relative);
    if (!(await fs.pathExists(fullPath))) continue;
    // The transforms only name the file in what they print: the name the user knows.
    const shownPath = context.dryRun ? fullPath : path.join(context.shownTarget ?? context.target, relative);
    const size = (await fs.stat(fullPath)).size;
    if (size > LARGEST_TRANSFORMED_BYTES) {
      console.log(chalk.yellow(LARGE_FILE_SKIPPED(relative, Math.round(size / 1024))));
      continue;
    }
    console.log(`Transforming ${relative}...`);
    const record = (label: string) => {
      if (context.dryRun) context.logger.logTransformation(relative, label);
    };
    try {
      const original = await fs.readFile(fullPath, 'utf8');
      const { text: start, restore } = withLineFeeds(original);
      let text = start;

      // Every file takes the enhanced router step: it renames only values bound to the router's
      // hooks, where the legacy one renames by name and would rewrite a prop called `location`.
      const routed = convertRouterCodeEnhanced(text, shownPath);
      if (routed !== text) {
        text = routed;
        stats.componentsTransformed += 1;
        record('enhanced router code migration');
      }

      const withEnv = convertViteEnvVariables(text, shownPath);
      if (withEnv !== text) {
        text = withEnv;
        record('environment variables migration');
      }

      const withImages = convertStaticImageImports(text, shownPath);
      if (withImages !== text) {
        text = withImages;
        record('static image imports migration');
      }

      if (text.includes('react-helmet')) {
        const headed = convertHelmetCode(text);
        if (headed !== text) {
          text = headed;
          stats.seoMigrated = true;
          record('helmet to metadata migration');
        }
      }

      const directed = smartAddUseClient(text, shownPath);
      if (directed !== text) {
        text = directed;
        stats.clientDirectives += 1;
        record('add "use client" directive');
      }

      if (importsRouterCompat(text)) needsRouterCompat = true;
      if (text !== start) await context.files.rewrite(fullPath, restore(text));
      stats.filesProcessed += 1;
    } catch (error) {
      const message = errorMessage(error);
      console.error(chalk.red(`❌ Error transforming ${relative}:`), message);
      record(`failed: ${message}`);
      stats.failures.push(`${relative}: ${message}`);
    }
  }
  if (needsRouterCompat) {
    await context.files.write(path.join(context.target, ROUTER_COMPAT_FILE), ROUTER_COMPAT_MODULE);
    console.log(ROUTER_COMPAT_ADDED);
  }
}

/**
 * The transforms print line feeds; a file is handed to them with line feeds and no byte order
 * mark, and `restore` gives a changed text back the file's own CRLF breaks and mark.
 */
function withLineFeeds(original: string): { text: string; restore: (text: string) => string } {
  const hasMark = original.startsWith(BYTE_ORDER_MARK);
  const body = hasMark ? original.slice(1) : original;
  const crlf = body.includes('\r\n');
  const text = crlf ? body.replace(/\r\n/g, '\n') : body;
  return {
    text,
    restore: (changed) => (hasMark ? BYTE_ORDER_MARK : '') + (crlf ? changed.replace(/\r?\n/g, '\r\n') : changed),
  };
}
