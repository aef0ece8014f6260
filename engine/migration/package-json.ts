import {
  declaredRange,
  isRecord,
  lowestVersion,
  type JsonRecord,
  type TailwindMajor,
} from '../app-router/index.js';

export { detectTailwindMajor, parsePackageJson, type TailwindMajor } from '../app-router/index.js';

/** Vite and React Router packages that a Next.js project does not use (typing packages come back below). */
export const REMOVED_PACKAGES = [
  'vite',
  '@vitejs/plugin-react',
  '@vitejs/plugin-react-swc',
  'react-router-dom',
  'react-router',
  '@types/node',
  'typescript',
  'vite-tsconfig-paths',
  '@tailwindcss/vite',
];

/** Families of Vite build plugins, removed like the names above. */
const REMOVED_PATTERNS = [/^@vitejs\//, /^vite-plugin-/];

/** Removed packages that come back in their own Next-compatible version whatever the imports say. */
const REPLACED_PACKAGES = new Set(['@types/node', 'typescript']);

/**
 * Head-tag packages the codemods usually convert away; they go once the migrated imports are known
 * not to need them (react-helmet-async 2 would also block an install with React 19).
 */
const DROPPED_WHEN_UNIMPORTED: ReadonlyArray<[name: string, importedAs: string]> = [
  ['react-helmet-async', 'react-helmet-async'],
  ['react-helmet', 'react-helmet'],
  ['@types/react-helmet', 'react-helmet'],
];

/** The Next.js line, its lint config and React typings chosen so their peer ranges accept the app's React. */
interface NextLine {
  next: string;
  eslintConfigNext: string;
  /** The lowest React release this Next line accepts as a peer. */
  reactFloor: [major: number, minor: number];
  reactRange: string;
  reactTypes: string;
}

const NEXT_FOR_REACT_18: NextLine = {
  next: '^14.2.0',
  eslintConfigNext: '^14.2.0',
  reactFloor: [18, 2],
  reactRange: '^18.2.0',
  reactTypes: '^18.2.0',
};

const NEXT_FOR_REACT_19: NextLine = {
  next: '^15.0.0',
  eslintConfigNext: '^15.0.0',
  reactFloor: [19, 0],
  reactRange: '^19.0.0',
  reactTypes: '^19.0.0',
};

/** Packages an app may keep whose older majors refuse React 19 as a peer: [name, first accepting major, range]. */
const REACT_19_PEERS: ReadonlyArray<[name: string, major: number, range: string]> = [['react-helmet-async', 3, '^3.0.0']];

/** eslint-config-next 14 accepts ESLint 7 and 8 only; 15 also accepts 9. */
const ESLINT_FOR_NEXT_14 = '^8.57.0';

export const NEXT_SCRIPTS: ReadonlyArray<[string, string]> = [
  ['dev', 'next dev'],
  ['build', 'next build'],
  ['start', 'next start'],
  ['lint', 'next lint'],
  ['type-check', 'tsc --noEmit'],
];

/** What the rewrite needs to know about the project beyond its package.json. */
export interface ProjectFacts {
  tailwind: TailwindMajor;
  /** Bare package names the migrated sources import; undefined when they are not known yet. */
  importedPackages?: ReadonlySet<string>;
}

export interface PackageJsonRewrite {
  record: JsonRecord;
  /** The source declared `"type": "module"`, so configuration files are written as ES modules. */
  wasModule: boolean;
}

/** A member that is missing or not a record becomes a new, empty record. */
function recordMember(owner: JsonRecord, key: string): JsonRecord {
  if (!isRecord(owner[key])) owner[key] = {};
  return owner[key] as JsonRecord;
}

/** Existing members keep their place and take the new value; new ones are appended in table order. */
function setAll(target: JsonRecord, entries: ReadonlyArray<[string, string]>): void {
  for (const [name, value] of entries) target[name] = value;
}

function dependencyRecordOf(record: JsonRecord, name: string): JsonRecord | undefined {
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (isRecord(deps) && name in deps) return deps;
  }
  return undefined;
}

/** React 19 (or an open range such as "latest") gets Next 15; anything older is raised to React 18 and Next 14. */
export function nextLineFor(source: JsonRecord): NextLine {
  const lowest = lowestVersion(declaredRange(source, 'react'));
  return lowest === undefined || lowest[0] >= 19 ? NEXT_FOR_REACT_19 : NEXT_FOR_REACT_18;
}

/** The app's own range when its lowest release is one the Next line accepts, else the line's range. */
function acceptedReactRange(range: unknown, line: NextLine): string {
  const lowest = lowestVersion(range);
  if (typeof range !== 'string' || lowest === undefined) return line.reactRange;
  const [major, minor] = lowest;
  const [floorMajor, floorMinor] = line.reactFloor;
  const sameMajor = major === floorMajor && minor >= floorMinor;
  return sameMajor && /^[\^~]?\d/.test(range.trim()) ? range : line.reactRange;
}

function isRemoved(name: string, facts: ProjectFacts): boolean {
  const imported = facts.importedPackages;
  const headPackage = DROPPED_WHEN_UNIMPORTED.find(([dropped]) => dropped === name);
  if (headPackage) return imported !== undefined && !imported.has(headPackage[1]);
  if (!REMOVED_PACKAGES.includes(name) && !REMOVED_PATTERNS.some((pattern) => pattern.test(name))) return false;
  // A router import the codemods left, or a test-runner config importing a Vite plugin, keeps its package.
  return REPLACED_PACKAGES.has(name) || !facts.importedPackages?.has(name);
}

/** Sets a package where the app already declares it, else in the given record. */
function ensurePackage(record: JsonRecord, fallback: JsonRecord, name: string, range: string): void {
  (dependencyRecordOf(record, name) ?? fallback)[name] = range;
}

/** Sets a package only when the app does not declare it at all. */
function ensurePresent(record: JsonRecord, fallback: JsonRecord, name: string, range: string): void {
  if (dependencyRecordOf(record, name) === undefined) fallback[name] = range;
}

/** The PostCSS side of Tailwind: v3 runs as a PostCSS plugin with autoprefixer, v4 through @tailwindcss/postcss. */
function addTailwindPackages(record: JsonRecord, devDeps: JsonRecord, tailwind: TailwindMajor): void {
  const declared = lowestVersion(declaredRange(record, 'tailwindcss'));
  if (tailwind === 4) {
    const range = declared?.[0] === 4 ? (declaredRange(record, 'tailwindcss') as string) : '^4.0.0';
    ensurePackage(record, devDeps, 'tailwindcss', range);
    ensurePresent(record, devDeps, '@tailwindcss/postcss', range);
    ensurePresent(record, devDeps, 'postcss', '^8.4.0');
    return;
  }
  if (declared?.[0] !== 3) ensurePackage(record, devDeps, 'tailwindcss', '^3.4.0');
  ensurePresent(record, devDeps, 'autoprefixer', '^10.4.0');
  ensurePresent(record, devDeps, 'postcss', '^8.4.0');
}

/**
 * Turns a Vite project's manifest into a Next.js one that installs without peer conflicts; the
 * input record is left untouched. `type` is kept: the app's own .js configuration files
 * (tailwind, eslint) were written for it, and the generated configuration follows it.
 */
export function rewritePackageJson(source: JsonRecord, facts: ProjectFacts): PackageJsonRewrite {
  const record = structuredClone(source);
  const line = nextLineFor(source);
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (!isRecord(deps)) continue;
    for (const name of Object.keys(deps)) if (isRemoved(name, facts)) delete deps[name];
  }
  const deps = recordMember(record, 'dependencies');
  setAll(deps, [
    ['next', line.next],
    ['react', acceptedReactRange(deps.react, line)],
    ['react-dom', acceptedReactRange(deps['react-dom'], line)],
  ]);
  const devDeps = recordMember(record, 'devDependencies');
  const eslint = line === NEXT_FOR_REACT_18 ? ESLINT_FOR_NEXT_14 : eslintFor15(declaredRange(record, 'eslint'));
  // A package the app lists under dependencies is updated there rather than declared twice.
  for (const [name, range] of [
    ['@types/node', '^20.0.0'],
    ['@types/react', line.reactTypes],
    ['@types/react-dom', line.reactTypes],
    ['eslint', eslint],
    ['eslint-config-next', line.eslintConfigNext],
    ['typescript', '^5.0.0'],
  ]) {
    ensurePackage(record, devDeps, name, range);
  }
  addTailwindPackages(record, devDeps, facts.tailwind);
  if (line === NEXT_FOR_REACT_19) raiseForReact19(record);
  const scripts = recordMember(record, 'scripts');
  setAll(scripts, NEXT_SCRIPTS);
  delete scripts.preview;
  return { record, wasModule: record.type === 'module' };
}

function raiseForReact19(record: JsonRecord): void {
  for (const [name, major, range] of REACT_19_PEERS) {
    const deps = dependencyRecordOf(record, name);
    const declared = lowestVersion(deps?.[name]);
    if (deps && declared && declared[0] < major) deps[name] = range;
  }
}

/** ESLint 8 or 9 as the app had it (its plugins were chosen for it), else 9. */
function eslintFor15(range: unknown): string {
  const major = lowestVersion(range)?.[0];
  return typeof range === 'string' && (major === 8 || major === 9) ? range : '^9.0.0';
}

/** Two-space JSON, every member on its own line, no line end after the closing brace. */
export function serializeJson(value: unknown): string {
  return JSON.stringify(value, null, 2);
}
