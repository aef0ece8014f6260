// Module texts in `import … from '…'`, `export … from '…'`, `import '…'`, `import('…')` and `require('…')`.
const MODULE_SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*|\brequire\s*\(\s*)(['"])([^'"\n]+)\1/g;

/** Every module text that the source imports, with its offset; a plain text test, comments included. */
export function moduleSpecifiers(text: string): Array<{ specifier: string; offset: number }> {
  return [...text.matchAll(MODULE_SPECIFIER)].map((match) => ({ specifier: match[2], offset: match.index }));
}
