import fs from 'fs-extra';
import path from 'node:path';
import { assertNotFrameworkMode } from '../lib/framework-mode.js';
import { assertSeparateFolders } from '../lib/separate-folders.js';
import { NOT_A_REGULAR_FILE } from '../texts.js';
import { ROUTER_MODULE_FILES } from '../lib/router-module-files.js';

/**
 * Files the runs read by name, some of them in one blocking call: a FIFO in the place of one would hold
 * the run for ever, so it is refused before anything is read.
 */
const READ_BY_NAME = [
  'package.json',
  'index.html',
  'tsconfig.json',
  'tsconfig.app.json',
  'tsconfig.node.json',
  'vite.config.ts',
  'vite.config.js',
  'vite.config.mts',
  'vite.config.mjs',
  'vite.config.cts',
  'vite.config.cjs',
  'src/App.tsx',
  'src/App.jsx',
  'src/main.tsx',
  'src/main.ts',
  'src/main.jsx',
  'jsconfig.json',
  ...ROUTER_MODULE_FILES,
];

/** Refuses a source that is missing, has no package.json, is a framework-mode project, or holds the target. */
export async function checkSource(source: string, target: string): Promise<void> {
  if (!(await fs.pathExists(source))) throw new Error(`Source directory ${source} does not exist`);
  if (!(await fs.pathExists(path.join(source, 'package.json')))) {
    throw new Error('Source directory must contain a package.json file');
  }
  for (const name of READ_BY_NAME) {
    const entry = await fs.stat(path.join(source, name)).catch(() => undefined);
    if (entry && !entry.isFile() && !entry.isDirectory()) throw new Error(NOT_A_REGULAR_FILE(name));
  }
  await assertNotFrameworkMode(source);
  // Refused before anything is written: the copy would otherwise land in the source project.
  await assertSeparateFolders(source, target);
}
