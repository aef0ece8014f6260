import chalk from 'chalk';
import fs from 'fs-extra';
import type { Dirent } from 'node:fs';
import path from 'node:path';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import type { FileOperations } from '../file-operations.js';
import { isSameOrInside } from '../lib/real-path.js';
import { LOCK_FILES } from '../package-manager.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * Vite scaffolding and build output the copy leaves out, where they mean that: at the project's root
 * (and the conventional entry), never a file of the same name deeper in the app.
 */
const ROOT_FOLDERS_LEFT_OUT = new Set(['node_modules', 'dist', 'build', '.git']);
const ROOT_FILES_LEFT_OUT = [/^index\.html$/, /^vite\.config\.[^/]+$/, /^[^/]*\.log$/, /^src\/main\.tsx$/];
/** Installed packages and git data of a nested package: never source; left out at any depth, and named. */
const NESTED_FOLDERS_LEFT_OUT = new Set(['node_modules', '.git']);

/**
 * The problems of folders that could not be read where the migrated app needs what they hold: its
 * sources under src (pages, components, whatever a module imports). A target without them cannot build.
 */
export function unreadableSourceProblems(listing: ProjectListing): string[] {
  return listing.unreadable.filter((folder) => folder === 'src' || folder.startsWith('src/')).map(texts.unreadableSourceFolder);
}

/** .env, .env.local, .env.production…: Vite's public prefix becomes Next's. */
const ENV_FILE = /^\.env(?:\..+)?$/;
const VITE_ENV_KEY = /^(\s*(?:export\s+)?)VITE_/gm;

/** Copies every file of the source project, listed once before the first copy; `print` prints its lines. */
export async function copyProject(
  source: string,
  target: string,
  listing: ProjectListing,
  files: FileOperations,
  print: (...values: unknown[]) => void = safeLog,
): Promise<void> {
  print(shared.COPY_HEADING);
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
  // Lock files are copied as they are: the package manager reconciles one with the rewritten package.json
  // on its next install, keeping the versions it pinned for the ranges the migration left alone.
  for (const lockFile of Object.keys(LOCK_FILES)) if (listing.files.includes(lockFile)) print(chalk.blue(texts.LOCKFILE_KEPT_NOTE(lockFile)));
}

export interface ProjectListing {
  /** Relative to the project, sorted. */
  files: string[];
  /** What could not be listed, in the words printed with the copy. */
  warnings: string[];
  /** The folders that could not be read, relative to the project. */
  unreadable: string[];
}

/**
 * The files of the source project, walked folder by folder. A link is followed only where it leads
 * inside the project, and not back into a folder being listed; a link out of the project, a link that
 * leads nowhere, a folder that cannot be read and anything that is not a regular file (a FIFO, a
 * socket, a device, which a read could block on) are named in a warning rather than silently left out.
 */
export async function listProjectFiles(source: string): Promise<ProjectListing> {
  const realSource = await fs.realpath(source);
  // realChain: the real place of each folder from the source down to the one listed, for the loop test.
  async function walk(relativeFolder: string, realChain: readonly string[]): Promise<ProjectListing> {
    const found: ProjectListing = { files: [], warnings: [], unreadable: [] };
    const folder = path.join(source, relativeFolder);
    let entries: Dirent[];
    try {
      entries = (await fs.readdir(folder, { withFileTypes: true })).sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    } catch {
      found.warnings.push(texts.NOT_COPIED_UNREADABLE(relativeFolder));
      found.unreadable.push(relativeFolder.split(path.sep).join('/'));
      return found;
    }
    const parts = await inParallel(entries, FILES_AT_ONCE, async (dirent): Promise<ProjectListing> => {
      const relative = relativeFolder === '.' ? dirent.name : path.join(relativeFolder, dirent.name);
      const listed = (files: string[], warnings: string[] = []): ProjectListing => ({ files, warnings, unreadable: [] });
      // A linked node_modules (a workspace's) is left out like a real one.
      const folderLike = dirent.isDirectory() || dirent.isSymbolicLink();
      if (folderLike && relativeFolder === '.' && ROOT_FOLDERS_LEFT_OUT.has(dirent.name)) return listed([]);
      if (folderLike && NESTED_FOLDERS_LEFT_OUT.has(dirent.name)) return listed([], [texts.NOT_COPIED_NESTED(relative)]);
      if (!dirent.isDirectory() && ROOT_FILES_LEFT_OUT.some((pattern) => pattern.test(relative.split(path.sep).join('/')))) return listed([]);
      if (dirent.isDirectory()) return walk(relative, [...realChain, path.join(realChain[realChain.length - 1], dirent.name)]);
      if (dirent.isFile()) return listed([relative]);
      if (!dirent.isSymbolicLink()) return listed([], [texts.NOT_COPIED_SPECIAL(relative)]);
      const from = path.join(source, relative);
      const real = await fs.realpath(from).catch(() => undefined);
      const entry = real === undefined ? undefined : await fs.stat(real).catch(() => undefined);
      if (real === undefined || entry === undefined) return listed([], [texts.NOT_COPIED_UNREADABLE(relative)]);
      // What lies outside the project (a system file, a secret of a sibling folder) never enters the target.
      if (!isSameOrInside(real, realSource)) return listed([], [texts.NOT_COPIED_OUTSIDE(relative, await fs.readlink(from))]);
      if (entry.isFile()) return listed([relative]);
      if (!entry.isDirectory()) return listed([], [texts.NOT_COPIED_SPECIAL(relative)]);
      if (realChain.some((above) => isSameOrInside(above, real))) return listed([], [texts.NOT_COPIED_LOOP(relative)]);
      return walk(relative, [...realChain, real]);
    });
    for (const part of parts) {
      found.files.push(...part.files);
      found.warnings.push(...part.warnings);
      found.unreadable.push(...part.unreadable);
    }
    return found;
  }
  const listing = await walk('.', [realSource]);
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
