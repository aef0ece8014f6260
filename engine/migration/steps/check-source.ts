import fs from 'fs-extra';
import path from 'node:path';
import { assertNotFrameworkMode } from '../lib/framework-mode.js';
import { assertSeparateFolders } from '../lib/separate-folders.js';

/** Refuses a source that is missing, has no package.json, is a framework-mode project, or holds the target. */
export async function checkSource(source: string, target: string): Promise<void> {
  if (!(await fs.pathExists(source))) throw new Error(`Source directory ${source} does not exist`);
  if (!(await fs.pathExists(path.join(source, 'package.json')))) {
    throw new Error('Source directory must contain a package.json file');
  }
  await assertNotFrameworkMode(source);
  // Refused before anything is written: the copy would otherwise land in the source project.
  await assertSeparateFolders(source, target);
}
