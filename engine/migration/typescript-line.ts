import { declaredRange, isRecord, lowestVersion, type JsonRecord } from '../kernel/package-manifest.js';

// TypeScript 7 is a native compiler: its `typescript` package answers `require('typescript')` with its
// version alone. Next's build loads TypeScript's JavaScript API to check types and read tsconfig, and
// eslint-config-next's parser takes `typescript >=4.8.4 <6.1.0` as a peer. TypeScript's own team keeps
// the 6 line's API as a package of its own for such tools, installed under the name `typescript`; the
// app's TypeScript 7 goes under another name, and its `tsc` is the one on the PATH of the scripts
// (the 6 line's binary is `tsc6`).

/** The package name that tools load TypeScript's API from, and what an app on TypeScript 7 gets there. */
export const TYPESCRIPT_API_ALIAS = 'npm:@typescript/typescript6@^6.0.2';
const TYPESCRIPT_API_PACKAGE = '@typescript/typescript6';
/** Where an app on TypeScript 7 keeps its own compiler. */
export const NATIVE_TYPESCRIPT = '@typescript/native';

/** The range an `npm:<name>@<range>` alias of `name` names; the range itself when it is no alias. */
function rangeBehind(spec: unknown, name: string): unknown {
  if (typeof spec !== 'string' || !spec.startsWith('npm:')) return spec;
  const prefix = `npm:${name}@`;
  return spec.startsWith(prefix) ? spec.slice(prefix.length) : undefined;
}

/** The range of the app's own TypeScript when it is 7 or later (a plain range or the native alias); undefined otherwise. */
export function nativeTypescriptRange(manifest: JsonRecord): string | undefined {
  for (const spec of [declaredRange(manifest, NATIVE_TYPESCRIPT), declaredRange(manifest, 'typescript')]) {
    const range = rangeBehind(spec, 'typescript');
    const lowest = lowestVersion(range);
    if (typeof range === 'string' && /^[\^~>=]*\s*\d/.test(range.trim()) && lowest !== undefined && lowest[0] >= 7) return range;
  }
  return undefined;
}

/** What an app on TypeScript 7 keeps under `typescript`: its own alias of the 6 line's API, or the one it gets. */
export function typescriptApiRange(declared: unknown): string {
  return typeof declared === 'string' && declared.startsWith(`npm:${TYPESCRIPT_API_PACKAGE}@`) ? declared : TYPESCRIPT_API_ALIAS;
}

/**
 * The major of the TypeScript that checks the app's sources (its own compiler, not the API alias),
 * undefined when the manifest names no version.
 */
export function typescriptMajor(manifest: JsonRecord | undefined): number | undefined {
  if (!isRecord(manifest)) return undefined;
  const native = nativeTypescriptRange(manifest);
  if (native !== undefined) return lowestVersion(native)?.[0];
  const range = declaredRange(manifest, 'typescript');
  return typeof range === 'string' && /^[\^~>=]*\s*\d/.test(range.trim()) ? lowestVersion(range)?.[0] : undefined;
}
