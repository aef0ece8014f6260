import fs from 'fs-extra';
import { glob } from 'glob';
import { minimatch } from 'minimatch';
import path from 'node:path';
import { isRecord, parsePackageJson, type JsonRecord } from '../kernel/package-manifest.js';

/** The workspace an app sits in: its root folder, the patterns of its package folders, its packages by name. */
export interface Workspace {
  root: string;
  patterns: string[];
  /** Each package of the workspace by name: its folder and whether it ships only sources. */
  packages: Map<string, { folder: string; sourceOnly: boolean }>;
}

/** A range that only installs where it was written: in its workspace, or from its folder. */
export interface BoundRange {
  name: string;
  range: string;
  kind: 'workspace' | 'path';
  /** For a path range: the same folder as seen from the target. */
  fromTarget?: string;
}

// Ranges the workspace resolves: `workspace:*` and pnpm's catalogs.
const WORKSPACE_RANGE = /^(?:workspace|catalog):/;
const PATH_RANGE = /^(?:file|link):(.*)$/;
// What a bundler compiles from sources only when told to: TypeScript and JSX.
const SOURCE_ENTRY = /\.(?:ts|tsx|mts|cts|jsx)$/;

/** The ranges of `manifest` that install only where they were written, with the folder they name from `target`. */
export function boundRanges(manifest: JsonRecord, source: string, target: string): BoundRange[] {
  const found: BoundRange[] = [];
  for (const key of ['dependencies', 'devDependencies', 'optionalDependencies']) {
    const deps = manifest[key];
    if (!isRecord(deps)) continue;
    for (const [name, range] of Object.entries(deps)) {
      if (typeof range !== 'string') continue;
      if (WORKSPACE_RANGE.test(range)) found.push({ name, range, kind: 'workspace' });
      const pathRange = PATH_RANGE.exec(range);
      if (pathRange === null || path.isAbsolute(pathRange[1])) continue;
      // A folder inside the app is copied with it; one beside it is not.
      const folder = path.resolve(source, pathRange[1]);
      const relative = path.relative(path.resolve(source), folder);
      if (relative === '' || !(relative.startsWith('..') || path.isAbsolute(relative))) continue;
      const fromTarget = path.relative(path.resolve(target), folder).split(path.sep).join('/');
      // A target at the same depth beside the app reaches the same folder by the same path.
      if (path.resolve(target, fromTarget) === path.resolve(target, pathRange[1])) continue;
      found.push({ name, range, kind: 'path', fromTarget: `${range.slice(0, range.indexOf(':') + 1)}${fromTarget}` });
    }
  }
  return found;
}

/** The package folder patterns of a pnpm-workspace.yaml (its `packages:` list, block or flow style). */
export function pnpmWorkspacePatterns(text: string): string[] {
  const unquote = (item: string) => item.trim().replace(/^(['"])(.*)\1$/, '$2');
  const flow = /^packages:\s*\[([^\]]*)\]/m.exec(text);
  if (flow) return flow[1].split(',').map(unquote).filter(Boolean);
  const block = /^packages:[ \t]*(?:#.*)?\n((?:[ \t]*(?:-.*|#.*)?\n?)*)/m.exec(text);
  if (!block) return [];
  return [...block[1].matchAll(/^[ \t]*-[ \t]*([^#\n]*)/gm)].map((match) => unquote(match[1])).filter(Boolean);
}

async function readPatterns(folder: string): Promise<string[] | undefined> {
  const pnpm = path.join(folder, 'pnpm-workspace.yaml');
  if (await fs.pathExists(pnpm)) return pnpmWorkspacePatterns(await fs.readFile(pnpm, 'utf8'));
  const manifest = await readManifest(path.join(folder, 'package.json'));
  const workspaces = manifest?.workspaces;
  const list = isRecord(workspaces) ? workspaces.packages : workspaces;
  return Array.isArray(list) ? list.filter((item): item is string => typeof item === 'string') : undefined;
}

async function readManifest(file: string): Promise<JsonRecord | undefined> {
  try {
    const manifest = parsePackageJson(await fs.readFile(file, 'utf8'), file);
    return isRecord(manifest) ? manifest : undefined;
  } catch {
    return undefined;
  }
}

/** Whether `folder` (absolute) is one of the workspace's package folders by its patterns. */
export function inWorkspace(workspace: Pick<Workspace, 'root' | 'patterns'>, folder: string): boolean {
  const relative = path.relative(workspace.root, path.resolve(folder)).split(path.sep).join('/');
  if (relative === '' || relative.startsWith('..') || path.isAbsolute(relative)) return false;
  const clean = (pattern: string) => pattern.replace(/^\.\//, '').replace(/\/+$/, '');
  const included = workspace.patterns.filter((p) => !p.startsWith('!')).some((p) => minimatch(relative, clean(p)));
  return included && !workspace.patterns.filter((p) => p.startsWith('!')).some((p) => minimatch(relative, clean(p.slice(1))));
}

/**
 * The workspace whose patterns take in the app in `source`: the nearest folder above it with a
 * pnpm-workspace.yaml or a package.json that lists workspaces. Undefined for an app of its own.
 */
export async function findWorkspace(source: string): Promise<Workspace | undefined> {
  const app = path.resolve(source);
  for (let folder = path.dirname(app); ; folder = path.dirname(folder)) {
    const patterns = await readPatterns(folder);
    if (patterns !== undefined) {
      if (!inWorkspace({ root: folder, patterns }, app)) return undefined;
      return { root: folder, patterns, packages: await readPackages(folder, patterns) };
    }
    if (path.dirname(folder) === folder) return undefined;
  }
}

async function readPackages(root: string, patterns: readonly string[]): Promise<Workspace['packages']> {
  const included = patterns.filter((p) => !p.startsWith('!')).map((p) => `${p.replace(/\/+$/, '')}/package.json`);
  const ignore = ['**/node_modules/**', ...patterns.filter((p) => p.startsWith('!')).map((p) => `${p.slice(1)}/**`)];
  const packages: Workspace['packages'] = new Map();
  for (const file of (await glob(included, { cwd: root, ignore })).sort()) {
    const manifest = await readManifest(path.join(root, file));
    if (typeof manifest?.name !== 'string') continue;
    packages.set(manifest.name, { folder: path.join(root, path.dirname(file)), sourceOnly: isSourceOnly(manifest) });
  }
  return packages;
}

/** A package whose entry points (main, module, exports) name TypeScript or JSX sources, with no built file to load. */
export function isSourceOnly(manifest: JsonRecord): boolean {
  const entries: string[] = [];
  const collect = (value: unknown): void => {
    if (typeof value === 'string') entries.push(value);
    else if (Array.isArray(value)) value.forEach(collect);
    // A `types` condition names TypeScript for the type checker alone, beside a built file.
    else if (isRecord(value)) for (const [key, inner] of Object.entries(value)) if (key !== 'types') collect(inner);
  };
  collect([manifest.main, manifest.module, manifest.exports]);
  return entries.some((entry) => SOURCE_ENTRY.test(entry) && !entry.endsWith('.d.ts'));
}
