import fs from 'fs-extra';
import path from 'node:path';
import type { RouteEntry } from '../../app-router/index.js';
import { extractRoutes } from './extract-routes.js';
import { planLegacyRoutes } from './plan-legacy-routes.js';
import type { FileOperations } from '../file-operations.js';
import * as legacy from './texts.js';
import type { LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

/** The routes of the source's src/App.tsx; none without one. */
export async function readRoutes(source: string): Promise<RouteEntry[]> {
  safeLog(legacy.ROUTE_ANALYSIS_HEADING);
  const appFile = path.join(source, 'src/App.tsx');
  if (!(await fs.pathExists(appFile))) return [];
  return extractRoutes(await fs.readFile(appFile, 'utf8'));
}

/** The legacy route tree of src/App.tsx's routes: its folders first, then its files. */
export async function writeLegacyRoutes(target: string, routes: readonly RouteEntry[], files: FileOperations): Promise<void> {
  const tree = planLegacyRoutes(routes);
  for (const folder of tree.folders) await files.createFolder(path.join(target, folder));
  for (const file of tree.files) await files.write(path.join(target, file.path), file.text);
}

export async function generateRoutes({ target, dryRun, files, routes }: LegacyRun): Promise<void> {
  safeLog(legacy.ROUTES_HEADING);
  // The preview names the pages of src/pages above, not the files of this tree.
  if (!dryRun) await writeLegacyRoutes(target, routes, files);
}
