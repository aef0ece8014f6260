import fs from 'fs-extra';
import path from 'node:path';
import type { JsonRecord, RouteEntry } from '../../app-router/index.js';
import type { ProjectAnalysis } from '../analysis.js';
import type { RunState } from '../run-core.js';

/** What the legacy run's steps hand on to each other. */
export interface LegacyRun extends RunState {
  analysis?: ProjectAnalysis;
  routes: RouteEntry[];
  /** The rewritten package.json; a dry run neither reads nor writes it. */
  manifest?: JsonRecord;
}

/** A generated file's text from its lines. */
export const lines = (list: readonly string[]) => list.join('\n');

/** The listed paths that lead to a file: a link to a missing file matches a pattern but cannot be read. */
export async function readableFiles(base: string, listing: string[]): Promise<string[]> {
  const found: string[] = [];
  for (const relative of listing) {
    const stats = await fs.stat(path.join(base, relative)).catch(() => undefined);
    if (stats?.isFile()) found.push(relative);
  }
  return found;
}

