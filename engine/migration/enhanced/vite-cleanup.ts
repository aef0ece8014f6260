import fs from 'fs-extra';
import path from 'node:path';
import type { FileOperations } from '../file-operations.js';
import * as texts from '../texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/** Scaffolding that a Next.js project replaces; src/App.css goes only after the stylesheet pass has read it. */
const VITE_FILES = [
  'vite.config.ts',
  'vite.config.js',
  'src/main.tsx',
  'src/main.ts',
  'src/main.jsx',
  'src/main.js',
  'index.html',
  'vite.config.mts',
  'vite.config.mjs',
  'tsconfig.node.json',
  'tsconfig.app.json',
  'src/vite-env.d.ts',
  'src/App.tsx',
  'src/App.jsx',
  'src/App.css',
  '.eslintrc.json',
  '.eslintrc.js',
  '.eslintrc.cjs',
];
const APP_CSS = 'src/App.css';

/** The app component's module, which goes with the scaffolding once its component became the providers. */
export const APP_FILES = ['src/App.tsx', 'src/App.jsx'];

/**
 * The Vite scaffolding the copy brought along (src/App.css aside, see removeAppCss). `kept` are
 * files of the list that are the app's own code here: an App.tsx that the routes render as a
 * component, rather than one whose routes and shell went into src/app.
 */
export async function removeViteFiles(target: string, files: FileOperations, kept: ReadonlySet<string> = new Set()): Promise<void> {
  safeLog(texts.VITE_CLEANUP_HEADING);
  for (const relative of VITE_FILES) {
    if (!removesViteFile(relative, kept)) continue;
    const entry = path.join(target, relative);
    if (await fs.pathExists(entry)) await files.remove(entry);
  }
}

/** Whether removeViteFiles takes the file (relative to the project) out of the target. */
export function removesViteFile(relative: string, kept: ReadonlySet<string> = new Set()): boolean {
  return relative !== APP_CSS && !kept.has(relative) && VITE_FILES.includes(relative);
}

/** src/App.css goes once the layout pass has combined it into globals.css. */
export async function removeAppCss(target: string, files: FileOperations): Promise<void> {
  const appCss = path.join(target, APP_CSS);
  if (await fs.pathExists(appCss)) await files.remove(appCss);
}
