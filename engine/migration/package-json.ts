import {
  declaredRange,
  isRecord,
  lowestVersion,
  type JsonRecord,
  type TailwindMajor,
} from '../app-router/index.js';

import { CURRENT_NEXT_MAJOR, type NextMajor } from './next-major.js';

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

/** What one Next.js major brings beside it: its lint config, an ESLint that config accepts, and the lint script. */
interface NextLine {
  next: string;
  eslintConfigNext: string;
  /** ESLint majors the line's lint config accepts; the app's own range is kept when it is one of them. */
  eslintMajors: readonly number[];
  lint: string;
  /** The lowest React major the line moves an app to. */
  reactMajor: 18 | 19;
}

const NEXT_LINES: Record<NextMajor, NextLine> = {
  // `next lint` is gone in 16: ESLint runs on its own, with the flat config eslint-config-next 16 ships,
  // which takes ESLint 9 (some of its plugins do not list 10 as a peer yet).
  // Next 16 still accepts React 18 as a peer but warns that its support goes in 17, and its App Router
  // runs React 19 whatever the app declares: React 18 apps move to 19 with it.
  16: { next: '^16.0.0', eslintConfigNext: '^16.0.0', eslintMajors: [9], lint: 'eslint', reactMajor: 19 },
  15: { next: '^15.0.0', eslintConfigNext: '^15.0.0', eslintMajors: [8, 9], lint: 'next lint', reactMajor: 18 },
};

/** The React an app moves to: React 18.2 or 19, both of which Next 15 and 16 accept as peers. */
interface ReactLine {
  /** The lowest release of the line that Next accepts. */
  floor: [major: number, minor: number];
  range: string;
  types: string;
}

const REACT_18: ReactLine = { floor: [18, 2], range: '^18.2.0', types: '^18.2.0' };
const REACT_19: ReactLine = { floor: [19, 0], range: '^19.0.0', types: '^19.0.0' };

/** Packages an app may keep whose older majors refuse React 19 as a peer: [name, first accepting major, range]. */
const REACT_19_PEERS: ReadonlyArray<[name: string, major: number, range: string]> = [['react-helmet-async', 3, '^3.0.0']];

const NEXT_SCRIPTS: ReadonlyArray<[string, string]> = [
  ['dev', 'next dev'],
  ['build', 'next build'],
  ['start', 'next start'],
  ['lint', 'next lint'],
  ['type-check', 'tsc --noEmit'],
];

/** The scripts of a Next line: only `lint` differs between them. */
export function nextScripts(major: NextMajor): Array<[string, string]> {
  return NEXT_SCRIPTS.map(([name, command]) => [name, name === 'lint' ? NEXT_LINES[major].lint : command]);
}

/** The `next` range a line installs. */
export function nextRange(major: NextMajor): string {
  return NEXT_LINES[major].next;
}

/** What the rewrite needs to know about the project beyond its package.json. */
export interface ProjectFacts {
  tailwind: TailwindMajor;
  /** Bare package names the migrated sources import; undefined when they are not known yet. */
  importedPackages?: ReadonlySet<string>;
  /** The Next.js major to move to; the current one when not given. */
  nextMajor?: NextMajor;
  /** The app has a flat ESLint config of its own, to which Next's plugin is added. */
  ownEslintConfig?: boolean;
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

/** React 19 (or an open range such as "latest") stays on 19; anything older is raised to the line's React, 18.2 at least. */
function reactLineFor(source: JsonRecord, line: NextLine): ReactLine {
  const lowest = lowestVersion(declaredRange(source, 'react'));
  return lowest === undefined || lowest[0] >= 19 || line.reactMajor === 19 ? REACT_19 : REACT_18;
}

/** The app's own range when its lowest release is one the Next line accepts, else the line's range. */
function acceptedReactRange(range: unknown, line: ReactLine): string {
  const lowest = lowestVersion(range);
  if (typeof range !== 'string' || lowest === undefined) return line.range;
  const [major, minor] = lowest;
  const [floorMajor, floorMinor] = line.floor;
  const sameMajor = major === floorMajor && minor >= floorMinor;
  return sameMajor && /^[\^~]?\d/.test(range.trim()) ? range : line.range;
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
  const major = facts.nextMajor ?? CURRENT_NEXT_MAJOR;
  const line = NEXT_LINES[major];
  const react = reactLineFor(source, line);
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (!isRecord(deps)) continue;
    for (const name of Object.keys(deps)) if (isRemoved(name, facts)) delete deps[name];
  }
  const deps = recordMember(record, 'dependencies');
  setAll(deps, [
    ['next', line.next],
    ['react', acceptedReactRange(deps.react, react)],
    ['react-dom', acceptedReactRange(deps['react-dom'], react)],
  ]);
  const devDeps = recordMember(record, 'devDependencies');
  const tooling: Array<[string, string]> = [
    ['@types/node', '^20.0.0'],
    ['@types/react', react.types],
    ['@types/react-dom', react.types],
    ['eslint', eslintFor(line, declaredRange(record, 'eslint'))],
    ['eslint-config-next', line.eslintConfigNext],
    ['typescript', '^5.0.0'],
  ];
  // The app's own flat config takes Next's rules from the plugin itself, as its config imports it.
  if (facts.ownEslintConfig && major >= 16) tooling.push(['@next/eslint-plugin-next', line.next]);
  // A package the app lists under dependencies is updated there rather than declared twice.
  for (const [name, range] of tooling) ensurePackage(record, devDeps, name, range);
  addTailwindPackages(record, devDeps, facts.tailwind);
  if (react === REACT_19) raiseForReact19(record);
  const scripts = recordMember(record, 'scripts');
  setAll(scripts, nextScripts(major));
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

/** ESLint as the app had it when the line's lint config accepts that major (its plugins were chosen for it), else the newest accepted. */
function eslintFor(line: NextLine, range: unknown): string {
  const major = lowestVersion(range)?.[0];
  if (typeof range === 'string' && major !== undefined && line.eslintMajors.includes(major)) return range;
  return `^${Math.max(...line.eslintMajors)}.0.0`;
}

/** Two-space JSON, every member on its own line, no line end after the closing brace. */
export function serializeJson(value: unknown): string {
  return JSON.stringify(value, null, 2);
}
