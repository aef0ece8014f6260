/**
 * The parsers the transforms use: TypeScript with and without JSX, and JavaScript, whose files may
 * hold JSX whatever their extension (`.js` as well as `.jsx`).
 */
export type ParserKind = 'ts' | 'tsx' | 'jsx';

const PARSER_KINDS: Readonly<Record<string, ParserKind>> = {
  ts: 'ts',
  mts: 'ts',
  cts: 'ts',
  tsx: 'tsx',
  js: 'jsx',
  jsx: 'jsx',
  mjs: 'jsx',
  cjs: 'jsx',
};

/** The part of the path after its last "."; the whole path when it has none. */
export function fileExtension(filePath: string): string {
  return filePath.slice(filePath.lastIndexOf('.') + 1);
}

/** The parser for a file of the extension; undefined for a file that is no script. */
export function parserKind(extension: string): ParserKind | undefined {
  return Object.hasOwn(PARSER_KINDS, extension) ? PARSER_KINDS[extension] : undefined;
}

/** The parser for the file at the path (a script of any kind the transforms read). */
export function parserKindOf(filePath: string): ParserKind {
  return parserKind(fileExtension(filePath)) ?? 'tsx';
}

/** Whether the transforms take a file of the extension: TypeScript or JavaScript, with or without JSX. */
export function isScriptExtension(extension: string): boolean {
  return parserKind(extension) !== undefined;
}

/** Where a TypeScript module goes in JavaScript: `x.tsx` is `x.jsx`, `x.ts` is `x.js`. */
export function javaScriptPath(file: string): string {
  return file.replace(/\.ts(x?)$/, '.js$1');
}

/** Whether the file is TypeScript, so that what a transform writes into it may carry types. */
export function isTypedExtension(extension: string): boolean {
  const kind = parserKind(extension);
  return kind === 'ts' || kind === 'tsx';
}
