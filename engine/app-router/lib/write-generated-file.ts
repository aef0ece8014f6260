import fs from 'fs-extra';
import path from 'node:path';
import type { DryRunLogger } from '../../migration/dry-run-logger.js';

/**
 * The one place generated files reach the disk. A dry run records the path with the recorder and
 * writes nothing (also without a recorder, so a dry run can never touch the disk); otherwise the
 * parent folders are created and the text replaces any existing file. A link standing in the
 * file's place is replaced too, never written through to wherever it points.
 */
export async function writeGeneratedFile(
  filePath: string,
  text: string,
  dryRun = false,
  logger?: DryRunLogger,
): Promise<void> {
  if (dryRun) {
    logger?.logCreate(filePath);
    return;
  }
  await fs.ensureDir(path.dirname(filePath));
  const existing = await fs.lstat(filePath).catch(() => undefined);
  if (existing?.isSymbolicLink()) await fs.unlink(filePath);
  await fs.writeFile(filePath, text, 'utf8');
}
