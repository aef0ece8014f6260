/**
 * Parses JSON as TypeScript reads tsconfig files: `//` and block comments and trailing commas are
 * allowed. Strings are copied as they are, so a "//" inside a path survives.
 */
export function parseJsonc(text: string): unknown {
  let out = '';
  let i = 0;
  const source = text.replace(/^\uFEFF/, '');
  while (i < source.length) {
    const char = source[i];
    if (char === '"') {
      const end = endOfString(source, i);
      out += source.slice(i, end);
      i = end;
    } else if (source.startsWith('//', i)) {
      while (i < source.length && source[i] !== '\n') i += 1;
    } else if (source.startsWith('/*', i)) {
      const end = source.indexOf('*/', i + 2);
      i = end < 0 ? source.length : end + 2;
    } else {
      out += char;
      i += 1;
    }
  }
  return JSON.parse(out.replace(/,(\s*[}\]])/g, '$1'));
}

function endOfString(source: string, start: number): number {
  let i = start + 1;
  while (i < source.length && source[i] !== '"') i += source[i] === '\\' ? 2 : 1;
  return i + 1;
}
