import type { RouteEntry } from '../../app-router/index.js';
import type { JsonRecord } from '../../kernel/package-manifest.js';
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
