// Module texts in `from '…'`, `import '…'`, `import('…')` and `require('…')`.
const MODULE_SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*|\brequire\s*\(\s*)(['"])([^'"\n]+)\1/g;

/** Every module text that the source imports, with its offset; a plain text test, comments included. */
export function moduleSpecifiers(text: string): Array<{ specifier: string; offset: number }> {
  return [...text.matchAll(MODULE_SPECIFIER)].map((match) => ({ specifier: match[2], offset: match.index }));
}

/** The package a module text names (`@scope/name` or `name`), or undefined for a path or an alias. */
export function packageOf(specifier: string): string | undefined {
  if (/^[./~#]|^@\/|^[a-z]+:/i.test(specifier)) return undefined;
  const segments = specifier.split('/');
  return specifier.startsWith('@') ? segments.slice(0, 2).join('/') : segments[0];
}
