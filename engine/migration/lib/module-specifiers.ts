// Module texts in `import … from '…'`, `export … from '…'`, `import '…'`, `import('…')` and `require('…')`.
const MODULE_SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*|\brequire\s*\(\s*)(['"])([^'"\n]+)\1/g;

/**
 * Whether only a Vite plugin provides the module: `virtual:…`, or an icon of unplugin-icons
 * (`~icons/<collection>/<name>`), which it compiles into a component at build time.
 */
export function isVirtualModule(specifier: string): boolean {
  return specifier.startsWith('virtual:') || ICON_MODULE.test(specifier);
}

/** A script of the app's own, below src/. */
export const SOURCE_SCRIPT = /^src\/.+\.(?:[cm]?[jt]sx?)$/;

export const ICON_MODULE = /^~icons\/[^/]+\/[^/]+$/;

/** Every module text that the source imports, with its offset; a plain text test, comments included. */
export function moduleSpecifiers(text: string): Array<{ specifier: string; offset: number }> {
  return [...text.matchAll(MODULE_SPECIFIER)].map((match) => ({ specifier: match[2], offset: match.index }));
}

/** The text with each module specifier of `rewrites` replaced; only the specifier's own characters change. */
export function rewriteSpecifiers(text: string, rewrites: ReadonlyMap<string, string>): string {
  let out = '';
  let at = 0;
  for (const { specifier, offset } of moduleSpecifiers(text)) {
    const replacement = rewrites.get(specifier);
    if (replacement === undefined) continue;
    // The match starts at `from` or `import`: the specifier is the first quoted copy of itself after it.
    const start = Math.max(text.indexOf(`'${specifier}'`, offset), -1);
    const double = text.indexOf(`"${specifier}"`, offset);
    const quote = start === -1 || (double !== -1 && double < start) ? double : start;
    if (quote === -1) continue;
    out += text.slice(at, quote + 1) + replacement;
    at = quote + 1 + specifier.length;
  }
  return out + text.slice(at);
}
