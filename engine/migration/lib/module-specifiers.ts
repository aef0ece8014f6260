import { parseExpression } from '@babel/parser';
import { singleQuoted } from '../../app-router/lib/single-quoted.js';

// Module texts in `import … from '…'`, `export … from '…'`, `import '…'`, `import('…')` and `require('…')`:
// the other quote and escapes may stand inside, as in any name a disk allows.
const MODULE_SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*|\brequire\s*\(\s*)(['"])((?:\\[^\n]|(?!\1)[^\\\n])+)\1/g;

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

export interface ModuleSpecifier {
  specifier: string;
  /** Where the match starts (at `from`, `import` or `require`). */
  offset: number;
  /** The literal as written, quotes included, and where it starts. */
  literal: string;
  literalAt: number;
}

/** The value of a string literal whose text holds escapes; undefined when it is no literal after all. */
function literalValue(literal: string): string | undefined {
  try {
    const node = parseExpression(literal);
    return node.type === 'StringLiteral' ? node.value : undefined;
  } catch {
    return undefined;
  }
}

/** Every module text that the source imports, with its offset; a plain text test, comments included. */
export function moduleSpecifiers(text: string): ModuleSpecifier[] {
  const found: ModuleSpecifier[] = [];
  for (const match of text.matchAll(MODULE_SPECIFIER)) {
    const [whole, quote, written] = match;
    const literal = `${quote}${written}${quote}`;
    const specifier = written.includes('\\') ? literalValue(literal) : written;
    if (specifier !== undefined) found.push({ specifier, offset: match.index, literal, literalAt: match.index + whole.length - literal.length });
  }
  return found;
}

/** A literal in the quote the source used where nothing in the text needs escaping; else the one helper's. */
function literalLike(quote: string, text: string): string {
  return quote === '"' && /^[^"\\\r\n\u2028\u2029]*$/.test(text) ? `"${text}"` : singleQuoted(text);
}

/** The text with each module specifier of `rewrites` replaced; only the specifier's literal changes. */
export function rewriteSpecifiers(text: string, rewrites: ReadonlyMap<string, string>): string {
  let out = '';
  let at = 0;
  for (const { specifier, literal, literalAt } of moduleSpecifiers(text)) {
    const replacement = rewrites.get(specifier);
    if (replacement === undefined) continue;
    out += text.slice(at, literalAt) + literalLike(literal[0], replacement);
    at = literalAt + literal.length;
  }
  return out + text.slice(at);
}
