import chalk from 'chalk';
import path from 'node:path';
import type { JsonRecord } from '../../kernel/package-manifest.js';
import { safeLog } from '../../kernel/safe-console.js';
import { serializeJson } from '../package-json.js';
import type { RunState } from '../run-core.js';
import * as texts from '../texts.js';
import { boundRanges, findWorkspace, inWorkspace, type BoundRange } from '../workspace.js';

/** A range that will not install where the migrated app goes, and the line of package.json declaring it. */
export interface UnresolvedRange extends BoundRange {
  line: number;
}

export interface WorkspaceFindings {
  unresolved: UnresolvedRange[];
  /** Workspace packages the app takes as TypeScript or JSX sources, which Next compiles only when listed. */
  transpilePackages: string[];
}

/**
 * Names each range that only installs where the app was (a `workspace:` range in a target outside the
 * workspace, a `file:` path that leads elsewhere from the target), with what to do, and finds the
 * workspace packages Next must compile. It reads the rewritten manifest: a range the rewrite removed
 * (React Router, Vite) or replaced (a `catalog:` React raised for Next) no longer needs the workspace.
 */
export async function checkWorkspaceRanges(run: RunState, manifest: JsonRecord | undefined): Promise<WorkspaceFindings> {
  if (manifest === undefined) return { unresolved: [], transpilePackages: [] };
  // The lines of the package.json the run writes.
  const text = serializeJson(manifest);
  // The folder the app ends up in: a real run writes beside it under another name.
  const target = path.resolve(run.shownTarget ?? run.target);
  const bound = boundRanges(manifest, run.source, target);
  const workspaceRanges = bound.filter(({ kind }) => kind === 'workspace');
  const workspace = workspaceRanges.length > 0 ? await findWorkspace(run.source) : undefined;
  const targetInside = workspace !== undefined && inWorkspace(workspace, target);
  const unresolved = bound
    .filter(({ kind }) => kind === 'path' || !targetInside)
    .map((range) => ({ ...range, line: declarationLine(text, range) }));
  for (const range of unresolved) {
    safeLog(chalk.yellow(range.kind === 'path' ? texts.PATH_RANGE_ELSEWHERE(range.name, range.range, range.fromTarget!) : texts.WORKSPACE_RANGE_OUTSIDE(range.name, range.range, workspace?.patterns)));
  }
  const transpilePackages = workspaceRanges.map(({ name }) => name).filter((name) => workspace?.packages.get(name)?.sourceOnly === true);
  if (transpilePackages.length > 0) safeLog(chalk.blue(texts.TRANSPILE_PACKAGES_NOTE(transpilePackages)));
  return { unresolved, transpilePackages };
}

/** The line (from 1) of package.json that declares the range; 1 where the text spells it another way. */
function declarationLine(text: string, { name, range }: BoundRange): number {
  const at = text.search(new RegExp(`${escapeRegExp(JSON.stringify(name))}\\s*:\\s*${escapeRegExp(JSON.stringify(range))}`));
  return at < 0 ? 1 : text.slice(0, at).split('\n').length;
}

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
