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
];

export const NEXT_DEPENDENCIES: ReadonlyArray<[string, string]> = [
  ['next', '^14.0.0'],
  ['react', '^18.0.0'],
  ['react-dom', '^18.0.0'],
];

export const NEXT_DEV_DEPENDENCIES: ReadonlyArray<[string, string]> = [
  ['@types/node', '^20.0.0'],
  ['@types/react', '^18.0.0'],
  ['@types/react-dom', '^18.0.0'],
  ['eslint', '^8.0.0'],
  ['eslint-config-next', '^14.0.0'],
  ['typescript', '^5.0.0'],
];

export const NEXT_SCRIPTS: ReadonlyArray<[string, string]> = [
  ['dev', 'next dev'],
  ['build', 'next build'],
  ['start', 'next start'],
  ['lint', 'next lint'],
  ['type-check', 'tsc --noEmit'],
];

type JsonRecord = Record<string, unknown>;

export interface PackageJsonRewrite {
  record: JsonRecord;
  /** The source declared `"type": "module"`, so CommonJS configuration files need the .cjs extension. */
  wasModule: boolean;
}

function isRecord(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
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

/** Parses package.json text: a leading byte-order mark is ignored, a parse failure names the file. */
export function parsePackageJson(text: string, filePath: string): JsonRecord {
  let value: unknown;
  try {
    value = JSON.parse(text.replace(/^\uFEFF/, ''));
  } catch (error) {
    throw new Error(`${filePath}: ${(error as Error).message}`);
  }
  if (!isRecord(value)) throw new Error(`${filePath}: package.json must hold a JSON object`);
  return value;
}

/** Turns a Vite project's manifest into a Next.js one; the input record is left untouched. */
export function rewritePackageJson(source: JsonRecord): PackageJsonRewrite {
  const record = structuredClone(source);
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (!isRecord(deps)) continue;
    for (const name of REMOVED_PACKAGES) delete deps[name];
  }
  setAll(recordMember(record, 'dependencies'), NEXT_DEPENDENCIES);
  setAll(recordMember(record, 'devDependencies'), NEXT_DEV_DEPENDENCIES);
  const scripts = recordMember(record, 'scripts');
  setAll(scripts, NEXT_SCRIPTS);
  delete scripts.preview;
  const wasModule = record.type === 'module';
  delete record.type;
  return { record, wasModule };
}

/** Two-space JSON, every member on its own line, no line end after the closing brace. */
export function serializeJson(value: unknown): string {
  return JSON.stringify(value, null, 2);
}
