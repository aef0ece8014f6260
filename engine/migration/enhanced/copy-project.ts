import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import type { FileOperations } from '../file-operations.js';
import { isSameOrInside } from '../lib/real-path.js';
import * as texts from '../texts.js';

const COPY_EXCLUSIONS = [
  '**/node_modules/**',
  '**/dist/**',
  '**/build/**',
  '**/.git/**',
  '**/vite.config.*',
  '**/main.tsx',
  '**/index.html',
  '**/*.log',
];

/**
 * Lock files are copied as they are: the package manager reconciles one with the rewritten
 * package.json on its next install, keeping the pinned versions of every package whose range the
 * migration left alone and resolving only the ranges it changed.
 */
const LOCK_FILES = ['package-lock.json', 'npm-shrinkwrap.json', 'yarn.lock', 'pnpm-lock.yaml', 'bun.lock', 'bun.lockb'];
/** .env, .env.local, .env.production…: Vite's public prefix becomes Next's. */
const ENV_FILE = /^\.env(?:\..+)?$/;
const VITE_ENV_KEY = /^(\s*(?:export\s+)?)VITE_/gm;

/** Copies every file of the source project, listed once before the first copy; `print` prints its lines. */
export async function copyProject(
  source: string,
  target: string,
  listing: ProjectListing,
  files: FileOperations,
  print: (...values: unknown[]) => void = console.log,
): Promise<void> {
  print(texts.COPY_HEADING);
  for (const warning of listing.warnings) print(chalk.yellow(warning));
  // Plain files are copied many at a time; each .env file, whose note follows its copy, waits for
  // the ones before it, so records and notes keep the listing's order.
  let batch: string[] = [];
  const copyBatch = async () => {
    await inParallel(batch, FILES_AT_ONCE, (relative) => files.copy(path.join(source, relative), path.join(target, relative)));
    batch = [];
  };
  for (const relative of listing.files) {
    if (!ENV_FILE.test(relative)) {
      batch.push(relative);
      continue;
    }
    await copyBatch();
    await copyEnvFile(path.join(source, relative), path.join(target, relative), relative, files, print);
  }
  await copyBatch();
  for (const lockFile of LOCK_FILES) if (listing.files.includes(lockFile)) print(chalk.blue(texts.LOCKFILE_KEPT_NOTE(lockFile)));
}

export interface ProjectListing {
  /** Relative to the project, sorted. */
  files: string[];
  /** What could not be listed, in the words printed with the copy. */
  warnings: string[];
}

/**
 * The files of the source project. A linked folder is followed like a linked file (its content is
 * copied), unless it leads back into a folder being listed; a folder that cannot be read, or a link
 * that leads nowhere, is named in a warning rather than silently left out.
 */
export async function listProjectFiles(source: string): Promise<ProjectListing> {
  const listing: ProjectListing = { files: [], warnings: [] };
  async function walk(relativeRoot: string, realChain: readonly string[]): Promise<void> {
    // glob lists nothing below a linked cwd, so a linked folder is listed at its real place.
    const names = (await glob('**/*', { cwd: realChain[realChain.length - 1], dot: true, ignore: COPY_EXCLUSIONS })).sort();
    const entries = await inParallel(names, FILES_AT_ONCE, (name) => fs.stat(path.join(source, relativeRoot, name)).catch(() => undefined));
    for (const [index, name] of names.entries()) {
      const relative = path.join(relativeRoot, name);
      const from = path.join(source, relative);
      const entry = entries[index];
      if (entry?.isFile()) {
        listing.files.push(relative);
      } else if (entry === undefined) {
        listing.warnings.push(texts.NOT_COPIED_UNREADABLE(relative));
      } else if (entry.isDirectory()) {
        if (!(await fs.readdir(from).then(() => true, () => false))) {
          listing.warnings.push(texts.NOT_COPIED_UNREADABLE(relative));
        } else if ((await fs.lstat(from)).isSymbolicLink()) {
          const real = await fs.realpath(from);
          if (realChain.some((folder) => isSameOrInside(folder, real))) listing.warnings.push(texts.NOT_COPIED_LOOP(relative));
          else await walk(relative, [...realChain, real]);
        }
      }
    }
  }
  await walk('.', [await fs.realpath(source)]);
  listing.files.sort();
  return listing;
}

/** The codemods read process.env.NEXT_PUBLIC_X where the app read import.meta.env.VITE_X; the .env files follow. */
async function copyEnvFile(from: string, to: string, relative: string, files: FileOperations, print: (...values: unknown[]) => void): Promise<void> {
  const text = await fs.readFile(from, 'utf8');
  const renamed = text.replace(VITE_ENV_KEY, '$1NEXT_PUBLIC_');
  if (renamed === text) {
    await files.copy(from, to);
    return;
  }
  await files.write(to, renamed);
  print(chalk.blue(texts.ENV_RENAMED_NOTE(relative)));
}
