/** What a project's package.json says, read as plain data; the stylesheet planner and the manifest rewrite both ask. */
export type JsonRecord = Record<string, unknown>;

export type TailwindMajor = 3 | 4;

export function isRecord(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The first version number of a range such as "^18.3.1", "~19.0" or ">=18.2 <19"; undefined for "latest" or "*". */
export function lowestVersion(range: unknown): [number, number] | undefined {
  if (typeof range !== 'string') return undefined;
  const match = /(\d+)(?:\.(\d+))?/.exec(range);
  return match ? [Number(match[1]), Number(match[2] ?? 0)] : undefined;
}

/** The range a package is declared with, as a dependency or a development dependency. */
export function declaredRange(record: JsonRecord, name: string): unknown {
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (isRecord(deps) && name in deps) return deps[name];
  }
  return undefined;
}

/**
 * The Tailwind major a project was written for: its package.json, its Vite plugin, a v4
 * `@import "tailwindcss"`, v3 `@tailwind` directives or a tailwind.config file. Undefined for an app
 * styled without Tailwind, which must not get its base styles (they reset every heading and margin).
 */
export function detectTailwindMajor(source: JsonRecord, stylesheets: readonly string[], hasConfig = false): TailwindMajor | undefined {
  if (declaredRange(source, '@tailwindcss/vite') !== undefined) return 4;
  if (declaredRange(source, '@tailwindcss/postcss') !== undefined) return 4;
  const lowest = lowestVersion(declaredRange(source, 'tailwindcss'));
  if (lowest !== undefined) return lowest[0] >= 4 ? 4 : 3;
  if (stylesheets.some((text) => /@import\s+(?:url\()?["']tailwindcss["']/.test(text))) return 4;
  return hasConfig || stylesheets.some((text) => /^[ \t]*@tailwind\s/m.test(text)) ? 3 : undefined;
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
