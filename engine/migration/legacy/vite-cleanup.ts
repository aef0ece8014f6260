import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import * as legacy from './texts.js';
import { lines, type LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

export async function removeViteFiles({ target, files }: LegacyRun): Promise<void> {
  safeLog(legacy.VITE_CLEANUP_HEADING);
  for (const relative of legacy.VITE_CLEANUP_LIST) {
    const entry = path.join(target, relative);
    if (await fs.pathExists(entry)) await files.remove(entry);
  }
  await files.write(path.join(target, 'postcss.config.cjs'), lines(legacy.POSTCSS_CONFIG_LINES));
}

export async function removeViteConfig({ target, files }: LegacyRun): Promise<void> {
  safeLog(legacy.VITE_CONFIG_HEADING);
  const listing = await glob(legacy.VITE_CONFIG_FILES, { cwd: target });
  for (const entry of listing) await files.remove(path.join(target, entry));
}

export async function finalCleanup({ target, files }: LegacyRun): Promise<void> {
  safeLog(legacy.FINAL_CLEANUP_HEADING);
  const listing = await glob(legacy.FINAL_CLEANUP_PATTERNS, { cwd: target, ignore: ['node_modules/**'] });
  for (const entry of listing.sort()) {
    const full = path.join(target, entry);
    if (await fs.pathExists(full)) await files.remove(full);
  }
}
