import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import * as legacy from './texts.js';
import type { LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * Whether the copy leaves out an entry (path relative to the source folder, either slash): installed
 * packages, the pages folder (its pages are converted instead) and the Vite entry and configuration
 * files. Whole names are compared, so MyApp.css or domain.tsx are copied like any other file.
 */
export function isExcludedFromCopy(relativePath: string): boolean {
  const segments = relativePath.split(/[\\/]/).filter(Boolean);
  if (segments.includes('node_modules')) return true;
  if (segments[0] === 'src' && segments[1] === 'pages') return true;
  const name = segments.at(-1);
  return name !== undefined && legacy.VITE_FILE_NAMES.includes(name);
}

/**
 * The entries the copy takes (relative to the source, sorted): installed packages, src/pages and
 * the Vite entry and configuration files stay behind, and so does everything below an excluded
 * folder. Links are listed, not followed.
 */
export async function copiedEntries(source: string): Promise<string[]> {
  const listing = await glob('**/*', { cwd: source, dot: true, ignore: ['**/node_modules/**', 'src/pages/**'] });
  const underExcluded = (entry: string) => {
    const segments = entry.split(path.sep);
    return segments.some((_, at) => isExcludedFromCopy(segments.slice(0, at + 1).join(path.sep)));
  };
  return listing.filter((entry) => !underExcluded(entry)).sort();
}

/** Copies the project entry by entry, links as links; a dry run lists each entry, folders included. */
export async function copyProject({ source, target, files }: LegacyRun): Promise<void> {
  safeLog(legacy.COPY_HEADING);
  // A linked source is read at its real place: glob lists nothing below a linked folder.
  const from = await fs.realpath(source);
  const entries = await copiedEntries(from);
  for (const entry of entries) await files.copyAsIs(path.join(from, entry), path.join(target, entry));
  // Folders take their permission bits once their content is in, so a read-only one can be filled.
  for (const entry of [...entries].reverse()) {
    if ((await fs.lstat(path.join(from, entry))).isDirectory()) await files.copyMode(path.join(from, entry), path.join(target, entry));
  }
}
