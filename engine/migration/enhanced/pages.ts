import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { assertNamesFit, type FileOperations } from '../file-operations.js';
import { isFile } from '../lib/is-file.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * Page components move aside: the App Router pages import them from src/components. A page whose
 * name a component already has moves under another name (`moves`), so neither is lost.
 */
export async function movePagesToComponents(target: string, moves: ReadonlyMap<string, string>, files: FileOperations): Promise<void> {
  safeLog(shared.RESTRUCTURE_HEADING);
  const renamed = [...moves].filter(([from, to]) => from !== to.replace(/^src\/components\//, 'src/pages/'));
  // Said in a dry run too, where the target holds no pages to move.
  for (const [from, to] of renamed) safeLog(chalk.yellow(texts.PAGE_RENAMED_NOTE(from, to)));
  // A dry run, whose target holds no pages, meets a name too long for the disk here as the real run would.
  for (const to of moves.values()) assertNamesFit(path.join(target, to), target);
  const pages = path.join(target, 'src/pages');
  if (!(await fs.pathExists(pages))) return;
  for (const [from, to] of moves) await files.move(path.join(target, from), path.join(target, to));
  await files.remove(pages);
}

/** A run that found no route to migrate still builds the project, but must not pass for a full migration. */
export async function routeProblems(source: string, routes: number, entry?: string, notes: ReadonlyArray<{ at: string; reason: string }> = []): Promise<string[]> {
  if (routes > 0) return [];
  // A router was found but none of its routes could be read: say where and why.
  if (notes.length > 0) return notes.map((note) => `${note.at}: ${note.reason}, so no route was migrated`);
  if (await isFile(path.join(source, 'src/App.tsx'))) return [texts.NO_ROUTES_PROBLEM];
  return [entry ? texts.NO_ROUTER_PROBLEM(entry) : texts.NO_APP_PROBLEM];
}
