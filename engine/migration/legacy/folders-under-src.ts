import fs from 'fs-extra';
import path from 'node:path';
import type { FileOperations } from '../file-operations.js';
import * as legacy from './texts.js';
import type { LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * Moves `from` to `to`; where both are folders their contents are merged entry by entry, so a
 * folder already at `to` keeps what `from` does not replace.
 */
export async function moveMerging(from: string, to: string, files: FileOperations): Promise<void> {
  const [fromStats, toStats] = await Promise.all([fs.lstat(from), fs.lstat(to).catch(() => undefined)]);
  if (!fromStats.isDirectory() || !toStats?.isDirectory()) {
    await files.move(from, to);
    return;
  }
  for (const name of await fs.readdir(from)) await moveMerging(path.join(from, name), path.join(to, name), files);
  await files.remove(from);
}

export async function moveFoldersUnderSrc({ target, files }: LegacyRun): Promise<void> {
  safeLog(legacy.RESTRUCTURE_HEADING);
  for (const name of legacy.FOLDERS_MOVED_UNDER_SRC) {
    const from = path.join(target, name);
    if (!(await fs.pathExists(from))) continue;
    await files.createFolder(path.join(target, 'src'));
    const to = path.join(target, 'src', name);
    await moveMerging(from, to, files);
  }
}
