import fs from 'fs-extra';
import path from 'node:path';
import type { DryRunLogger } from '../../migration/dry-run-logger.js';

/**
 * The one place generated files reach the disk. A dry run records the path with the recorder and
 * writes nothing (also without a recorder, so a dry run can never touch the disk); otherwise the
 * parent folders are created and the text replaces any existing file.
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
  await fs.writeFile(filePath, text, 'utf8');
}
