import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import type { RunContext } from '../run-core.js';
import { SUPABASE_DETAILS, SUPABASE_NOTE } from '../texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/** A folder itself, not a link to one: the check never follows a link out of the project. */
async function isFolder(entry: string): Promise<boolean> {
  return (await fs.lstat(entry).catch(() => undefined))?.isDirectory() ?? false;
}

/** What tsconfig.json leaves out: node_modules, and a Supabase folder (Deno code) of the project. */
export async function tsconfigExclusions({ source, target, files }: RunContext): Promise<string[]> {
  const exclude = ['node_modules'];
  if ((await isFolder(path.join(source, 'supabase'))) || (await isFolder(path.join(target, 'supabase')))) {
    exclude.push('supabase');
    safeLog(chalk.blue(SUPABASE_NOTE));
    files.note('tsconfig.json', SUPABASE_DETAILS);
  }
  return exclude;
}
