import fs from 'fs-extra';
import path from 'node:path';
import { parseJsonc } from './lib/parse-jsonc.js';
import type { NextMajor } from './next-major.js';

type JsonRecord = Record<string, unknown>;

/** The app's own checking rules that Next.js accepts as they are; module, JSX and emit settings are Next's. */
const KEPT_OPTIONS = [
  'target',
  'lib',
  'strict',
  'noImplicitAny',
  'strictNullChecks',
  'noUnusedLocals',
  'noUnusedParameters',
  'noFallthroughCasesInSwitch',
  'noImplicitReturns',
  'noImplicitOverride',
  'noUncheckedIndexedAccess',
  'exactOptionalPropertyTypes',
  'forceConsistentCasingInFileNames',
  'useDefineForClassFields',
  'allowImportingTsExtensions',
  'allowSyntheticDefaultImports',
  'experimentalDecorators',
  'emitDecoratorMetadata',
  'types',
  // create-vite's current template: type-only imports written as such, no enums or namespaces.
  'verbatimModuleSyntax',
  'erasableSyntaxOnly',
  'moduleDetection',
  'allowArbitraryExtensions',
  'noUncheckedSideEffectImports',
  'ignoreDeprecations',
];

/** Type packages that went away with Vite. */
const VITE_TYPES = /^(vite|vite-plugin-[^/]*)(\/|$)/;

/** Only the app's sources and Next's generated types are checked; Vite and test-runner configs stay out. */
const INCLUDE = ['next-env.d.ts', 'src/**/*.ts', 'src/**/*.tsx', '.next/types/**/*.ts'];

/**
 * What Next itself sets on its first `next dev` or `next build` when the file says otherwise, written
 * up front so the file it finds is the one the migration wrote: from 16 on, the automatic JSX runtime
 * and the types `next dev` generates in its own folder.
 */
const NEXT_LINE_SETTINGS: Record<NextMajor, { jsx: string; include: string[] }> = {
  15: { jsx: 'preserve', include: INCLUDE },
  16: { jsx: 'react-jsx', include: [...INCLUDE, '.next/dev/types/**/*.ts'] },
};

function isRecord(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

async function readConfig(file: string): Promise<JsonRecord | undefined> {
  try {
    const value = parseJsonc(await fs.readFile(file, 'utf8'));
    return isRecord(value) ? value : undefined;
  } catch {
    return undefined;
  }
}

function compilerOptionsOf(config: JsonRecord | undefined): JsonRecord {
  return isRecord(config?.compilerOptions) ? config.compilerOptions : {};
}

/** A referenced config file: "./tsconfig.app.json" or a folder holding tsconfig.json. */
function referencedFile(folder: string, reference: string): string {
  const file = path.join(folder, reference);
  return file.endsWith('.json') ? file : path.join(file, 'tsconfig.json');
}

/**
 * The compiler options the app's sources were checked with. Vite projects often keep them in
 * tsconfig.app.json, referenced from a tsconfig.json that adds only paths; both are read, the
 * root's options winning, and a local `extends` is followed one step.
 */
export async function readAppCompilerOptions(project: string): Promise<JsonRecord> {
  const root = await readConfig(path.join(project, 'tsconfig.json'));
  if (!root) return {};
  const references = Array.isArray(root.references) ? root.references : [];
  const referenced = references
    .map((reference) => (isRecord(reference) && typeof reference.path === 'string' ? reference.path : undefined))
    .filter((reference): reference is string => reference !== undefined && !/node/.test(reference));
  const appReference = referenced.find((reference) => /app/.test(reference)) ?? referenced[0];
  const app = appReference ? await readConfig(referencedFile(project, appReference)) : undefined;
  let options: JsonRecord = {};
  for (const config of [root, app]) {
    if (config && typeof config.extends === 'string' && config.extends.startsWith('.')) {
      options = { ...options, ...compilerOptionsOf(await readConfig(path.join(project, config.extends))) };
    }
  }
  return { ...options, ...compilerOptionsOf(app), ...compilerOptionsOf(root) };
}

/** `@/*` relative to the app's baseUrl, so the alias the generated files use always resolves to src. */
function srcAlias(baseUrl: string): string {
  const relative = path.posix.relative(path.posix.normalize(baseUrl), 'src');
  return relative === '' ? './*' : `./${relative}/*`;
}

/**
 * `paths` for the aliases that only vite.config declares (`@pages` -> `src/pages`), so the sources
 * that use them resolve under Next.js as they did under Vite.
 */
export function viteOnlyPaths(app: JsonRecord, aliases: ReadonlyArray<{ find: string; replacement: string }>): Record<string, string[]> {
  const declared = isRecord(app.paths) ? app.paths : {};
  const baseUrl = typeof app.baseUrl === 'string' ? app.baseUrl : '.';
  const paths: Record<string, string[]> = {};
  for (const { find, replacement } of aliases) {
    if (find in declared || `${find}/*` in declared || find === '@') continue;
    // src/pages moved into src/components, and an alias to it follows.
    const moved = replacement.replace(/^src\/pages(?=\/|$)/, 'src/components');
    const relative = path.posix.relative(path.posix.normalize(baseUrl), moved);
    const target = relative.startsWith('..') ? relative : `./${relative}`;
    paths[find] = [target];
    paths[`${find}/*`] = [`${target}/*`];
  }
  return paths;
}

/**
 * What the file sets when the app's config says nothing. TypeScript 6 made `strict` the default and
 * deprecated `baseUrl`, which 7 removed; Next writes `"strict": false` into a file without `strict`,
 * so the default the app was checked with is written out.
 */
function defaultsFor(typescriptMajor: number | undefined): { strict: boolean; baseUrl?: string } {
  return typescriptMajor !== undefined && typescriptMajor >= 6 ? { strict: true } : { strict: false, baseUrl: '.' };
}

/**
 * The generated tsconfig.json: Next's settings, the app's checking rules and paths, and `exclude`.
 * `typescriptMajor` is that of the compiler the app checks with (its package.json's), when known.
 */
export function nextTsconfig(
  app: JsonRecord,
  exclude: string[],
  major: NextMajor,
  extraPaths: Record<string, string[]> = {},
  appDir = 'src/app',
  typescriptMajor?: number,
): JsonRecord {
  const line = NEXT_LINE_SETTINGS[major];
  // Routes in a root app/ folder are checked beside the sources.
  const include = appDir === 'src/app' ? line.include : [...line.include.slice(0, 3), `${appDir}/**/*.ts`, `${appDir}/**/*.tsx`, ...line.include.slice(3)];
  const kept: JsonRecord = {};
  for (const name of KEPT_OPTIONS) if (name in app) kept[name] = app[name];
  if (Array.isArray(kept.types)) {
    // An empty list would shut out every @types package, so it goes rather than stays empty.
    kept.types = kept.types.filter((name) => !VITE_TYPES.test(String(name)));
    if ((kept.types as unknown[]).length === 0) delete kept.types;
  }
  const defaults = defaultsFor(typescriptMajor);
  // TypeScript 6 checks side-effect imports by default, and Next 15 declares only CSS modules, so the
  // root layout's `import './globals.css'` would not resolve (vite/client declared every stylesheet).
  const sideEffectImports =
    major === 15 && (typescriptMajor ?? 0) >= 6 && !('noUncheckedSideEffectImports' in app) ? { noUncheckedSideEffectImports: false } : {};
  // Without a baseUrl, paths are read from the folder of tsconfig.json, which is where they lead.
  const baseUrl = typeof app.baseUrl === 'string' ? app.baseUrl : defaults.baseUrl;
  const paths = isRecord(app.paths) ? app.paths : {};
  return {
    compilerOptions: {
      target: 'ES2017',
      lib: ['dom', 'dom.iterable', 'esnext'],
      allowJs: true,
      skipLibCheck: true,
      strict: defaults.strict,
      ...sideEffectImports,
      ...kept,
      noEmit: true,
      incremental: true,
      esModuleInterop: true,
      module: 'esnext',
      moduleResolution: 'bundler',
      resolveJsonModule: true,
      isolatedModules: true,
      jsx: line.jsx,
      plugins: [{ name: 'next' }],
      ...(baseUrl === undefined ? {} : { baseUrl }),
      paths: { ...paths, ...extraPaths, '@/*': [srcAlias(baseUrl ?? '.')] },
    },
    include,
    exclude,
  };
}
