import { declaredRange, isRecord, lowestVersion, type JsonRecord, type TailwindMajor } from '../kernel/package-manifest.js';
import { CURRENT_NEXT_MAJOR, type NextMajor } from './next-major.js';
import { lintScriptRunsOxlint, type AppLinter } from './linter.js';
import { RAISE_REASONS } from './texts.js';
import { dropOtherManagerField, type PackageManager } from './package-manager.js';
import { nativeTypescriptRange, NATIVE_TYPESCRIPT, typescriptApiRange } from './typescript-line.js';


/** Vite and React Router packages that a Next.js project does not use. */
export const REMOVED_PACKAGES = [
  'vite',
  '@vitejs/plugin-react',
  '@vitejs/plugin-react-swc',
  'react-router-dom',
  'react-router',
  'vite-tsconfig-paths',
  '@tailwindcss/vite',
];

/** Families of Vite build plugins, removed like the names above. */
const REMOVED_PATTERNS = [/^@vitejs\//, /^vite-plugin-/];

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
  // Next 16 accepts React 18.2 as a peer (it warns that its support goes in 17) and its App Router runs
  // the React 19 it bundles whatever the app declares. React 18 apps keep 18: many of their packages
  // still refuse React 19 as a peer, and an install that fails is worse than a warning.
  16: { next: '^16.0.0', eslintConfigNext: '^16.0.0', eslintMajors: [9], lint: 'eslint', reactMajor: 18 },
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
type PeerRaise = [name: string, major: number, range: string];
const REACT_19_PEERS: ReadonlyArray<PeerRaise> = [['react-helmet-async', 3, '^3.0.0']];
/** ESLint plugins of the Vite template whose older majors take ESLint 8 only, with the first major that takes 9. */
const ESLINT_9_PEERS: ReadonlyArray<PeerRaise> = [
  ['@typescript-eslint/eslint-plugin', 8, '^8.0.0'],
  ['@typescript-eslint/parser', 8, '^8.0.0'],
  ['typescript-eslint', 8, '^8.0.0'],
  ['eslint-plugin-react-hooks', 5, '^5.0.0'],
];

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
  /** Undefined for an app styled without Tailwind: none is added. */
  tailwind?: TailwindMajor;
  /** Bare package names the migrated sources import; undefined when they are not known yet. */
  importedPackages?: ReadonlySet<string>;
  /** The Next.js major to move to; the current one when not given. */
  nextMajor?: NextMajor;
  /** The app has a flat ESLint config of its own, to which Next's plugin is added. */
  ownEslintConfig?: boolean;
  /** The tool that installs the migrated app. */
  packageManager?: PackageManager;
  /** The app is written in JavaScript: it gets no TypeScript and no type packages it did not have. */
  javaScript?: boolean;
  /** What the app lints with; ESLint when not given. */
  linter?: AppLinter;
}

/** A range of the app's own that Next needed higher (or of another major), and why. */
export interface RaisedRange {
  name: string;
  from: string;
  to: string;
  reason: string;
}

export interface PackageJsonRewrite {
  record: JsonRecord;
  /** The source declared `"type": "module"`, so configuration files are written as ES modules. */
  wasModule: boolean;
  /** The app's ranges the rewrite changed, in the order it changed them; every other range the app declared stays. */
  raised: RaisedRange[];
}

/** Whether a package stays or goes depends on the migrated imports, which the first rewrite does not know yet. */
export function keptOnlyIfImported(name: string): boolean {
  return DROPPED_WHEN_UNIMPORTED.some(([dropped]) => dropped === name);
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

/**
 * Whether the app's own range stays: a plain semver range (`^5.4.5`, `~19.1.0`, `5.6.2`) whose lowest
 * release is at least `floor` and, with `onlyMajor`, in that major. Anything else (`latest`, a tag, a
 * lower release) takes the range Next needs.
 */
function keepsRange(range: unknown, floor: readonly [number, number], onlyMajor?: number): range is string {
  const lowest = lowestVersion(range);
  if (typeof range !== 'string' || lowest === undefined || !/^[\^~]?\d/.test(range.trim())) return false;
  const [major, minor] = lowest;
  if (onlyMajor !== undefined && major !== onlyMajor) return false;
  return major > floor[0] || (major === floor[0] && minor >= floor[1]);
}

/** The app's own range when it is of the given major, else `^{major}.0.0`. */
function sameMajorOr(range: unknown, major: number): string {
  return keepsRange(range, [major, 0], major) ? range : `^${major}.0.0`;
}

/**
 * ESLint plugins and shareable configs. An app on ESLint 8 named them in its .eslintrc, which goes
 * with the Vite scaffolding, and the generated flat config loads eslint-config-next alone: kept beside
 * ESLint 9, their peer ranges (pinned further by a kept lock file) stop the install.
 */
const ESLINT_ADD_ONS = [/^eslint-plugin-/, /^eslint-config-(?!next$)/, /^@typescript-eslint\//, /^typescript-eslint$/];

function isRemoved(name: string, facts: ProjectFacts, leavesEslint8: boolean): boolean {
  if (ESLINT_ADD_ONS.some((pattern) => pattern.test(name))) return leavesEslint8 && !facts.ownEslintConfig && !facts.importedPackages?.has(name);
  const imported = facts.importedPackages;
  const headPackage = DROPPED_WHEN_UNIMPORTED.find(([dropped]) => dropped === name);
  if (headPackage) return imported !== undefined && !imported.has(headPackage[1]);
  if (!REMOVED_PACKAGES.includes(name) && !REMOVED_PATTERNS.some((pattern) => pattern.test(name))) return false;
  // A router import the codemods left, or a test-runner config importing a Vite plugin, keeps its package.
  return !facts.importedPackages?.has(name);
}

/** TypeScript below this makes `next build` warn that it may be incompatible. */
const TYPESCRIPT_FLOOR: [number, number] = [5, 1];

/**
 * Sets ranges on a manifest and notes each range of the app's own that it changes. A package the app
 * declares stays where it is, under dependencies or devDependencies; a new one goes to `fallback`.
 */
class RangeSetter {
  readonly raised: RaisedRange[] = [];

  constructor(private readonly record: JsonRecord) {}

  /** Gives the package `range`, noting the change (and `reason`) when the app declared it otherwise. */
  set(fallback: JsonRecord, name: string, range: string, reason: string): void {
    const deps = dependencyRecordOf(this.record, name);
    if (deps === undefined) {
      fallback[name] = range;
      return;
    }
    if (deps[name] !== range) this.raised.push({ name, from: String(deps[name]), to: range, reason });
    deps[name] = range;
  }

  /** Adds the package only when the app does not declare it at all. */
  ensurePresent(fallback: JsonRecord, name: string, range: string): void {
    if (dependencyRecordOf(this.record, name) === undefined) fallback[name] = range;
  }
}

const TAILWIND_RANGES: Record<TailwindMajor, string> = { 3: '^3.4.0', 4: '^4.0.0' };

/** The PostCSS side of Tailwind: v3 runs as a PostCSS plugin with autoprefixer, v4 through @tailwindcss/postcss. */
function addTailwindPackages(record: JsonRecord, ranges: RangeSetter, devDeps: JsonRecord, tailwind: TailwindMajor): void {
  const declared = declaredRange(record, 'tailwindcss');
  const range = keepsRange(declared, [tailwind, 0], tailwind) ? declared : TAILWIND_RANGES[tailwind];
  ranges.set(devDeps, 'tailwindcss', range, RAISE_REASONS.tailwind(tailwind));
  if (tailwind === 4) ranges.ensurePresent(devDeps, '@tailwindcss/postcss', range);
  else ranges.ensurePresent(devDeps, 'autoprefixer', '^10.4.0');
  ranges.ensurePresent(devDeps, 'postcss', '^8.4.0');
}

/**
 * Turns a Vite project's manifest into a Next.js one that installs without peer conflicts; the
 * input record is left untouched. Every range the app declared stays as written unless Next needs
 * a higher one (each such change is listed in `raised`), so a kept lock file still pins the rest.
 * `type` is kept: the app's own .js configuration files (tailwind, eslint) were written for it, and
 * the generated configuration follows it.
 */
export function rewritePackageJson(source: JsonRecord, facts: ProjectFacts): PackageJsonRewrite {
  const record = structuredClone(source);
  const major = facts.nextMajor ?? CURRENT_NEXT_MAJOR;
  const line = NEXT_LINES[major];
  const react = reactLineFor(source, line);
  const ranges = new RangeSetter(record);
  const eslintMajor = lowestVersion(declaredRange(source, 'eslint'))?.[0];
  const leavesEslint8 = eslintMajor !== undefined && eslintMajor < 9 && !line.eslintMajors.includes(eslintMajor);
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (!isRecord(deps)) continue;
    for (const name of Object.keys(deps)) if (isRemoved(name, facts, leavesEslint8)) delete deps[name];
  }
  const deps = recordMember(record, 'dependencies');
  const declared = (name: string) => declaredRange(record, name);
  const reactRange = (name: string) => (keepsRange(declared(name), react.floor, react.floor[0]) ? (declared(name) as string) : react.range);
  const typesRange = (name: string) => (keepsRange(declared(name), [react.floor[0], 0], react.floor[0]) ? (declared(name) as string) : react.types);
  ranges.set(deps, 'next', sameMajorOr(declared('next'), major), RAISE_REASONS.next(major));
  ranges.set(deps, 'react', reactRange('react'), RAISE_REASONS.react(major));
  ranges.set(deps, 'react-dom', reactRange('react-dom'), RAISE_REASONS.react(major));
  const devDeps = recordMember(record, 'devDependencies');
  const typed = facts.javaScript !== true;
  if (typed) ranges.ensurePresent(devDeps, '@types/node', '^20.0.0');
  for (const name of ['@types/react', '@types/react-dom']) {
    if (typed || declared(name) !== undefined) ranges.set(devDeps, name, typesRange(name), RAISE_REASONS.reactTypes);
  }
  // An oxlint app takes Next's rules from oxlint's own plugin: no ESLint comes in.
  const eslint = facts.linter !== 'oxlint';
  if (eslint) {
    ranges.set(devDeps, 'eslint', eslintFor(line, declared('eslint')), RAISE_REASONS.eslint(major, line.eslintMajors));
    ranges.set(devDeps, 'eslint-config-next', sameMajorOr(declared('eslint-config-next'), major), RAISE_REASONS.next(major));
  }
  const typescript = declared('typescript');
  const native = nativeTypescriptRange(source);
  if (native === undefined) {
    if (typed) ranges.set(devDeps, 'typescript', keepsRange(typescript, TYPESCRIPT_FLOOR) ? typescript : '^5.1.0', RAISE_REASONS.typescript);
  } else {
    // TypeScript 7 has no JavaScript API: tools get the 6 line's under the name, the app's compiler stays beside it.
    const typescriptDeps = dependencyRecordOf(record, 'typescript') ?? devDeps;
    ranges.set(typescriptDeps, 'typescript', typescriptApiRange(typescript), RAISE_REASONS.typescriptApi);
    ranges.set(typescriptDeps, NATIVE_TYPESCRIPT, `npm:typescript@${native}`, RAISE_REASONS.typescriptApi);
  }
  // The app's own flat config takes Next's rules from the plugin itself, as its config imports it.
  if (eslint && facts.ownEslintConfig && major >= 16) {
    ranges.set(devDeps, '@next/eslint-plugin-next', sameMajorOr(declared('@next/eslint-plugin-next'), major), RAISE_REASONS.next(major));
  }
  if (facts.tailwind !== undefined) addTailwindPackages(record, ranges, devDeps, facts.tailwind);
  if (react === REACT_19) raisePeers(record, ranges, REACT_19_PEERS, RAISE_REASONS.react19Peer);
  if ((lowestVersion(declared('eslint'))?.[0] ?? 0) >= 9) raisePeers(record, ranges, ESLINT_9_PEERS, RAISE_REASONS.eslint9Peer);
  const scripts = recordMember(record, 'scripts');
  // `tsc` is no tool of a JavaScript app.
  setAll(scripts, nextScripts(major).filter(([name]) => typed || name !== 'type-check'));
  scripts.lint = lintScript(source, facts.linter, line);
  delete scripts.preview;
  dropOtherManagerField(record, facts.packageManager);
  return { record, wasModule: record.type === 'module', raised: ranges.raised };
}

/** The app's own oxlint script stays; ESLint's is the line's, after oxlint where the app ran both. */
function lintScript(source: JsonRecord, linter: AppLinter | undefined, line: NextLine): string {
  const own = isRecord(source.scripts) ? source.scripts.lint : undefined;
  if (linter === 'oxlint') return typeof own === 'string' ? own : 'oxlint';
  return linter === 'both' && lintScriptRunsOxlint(source) ? `oxlint && ${line.lint}` : line.lint;
}

/** Raises each package the app declares below the major that accepts what the migration moved to. */
function raisePeers(record: JsonRecord, ranges: RangeSetter, peers: ReadonlyArray<PeerRaise>, reason: string): void {
  for (const [name, major, range] of peers) {
    const deps = dependencyRecordOf(record, name);
    const declared = lowestVersion(deps?.[name]);
    if (deps && declared && declared[0] < major) ranges.set(deps, name, range, reason);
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
