import { parse } from '@babel/parser';
import jscodeshift, { type JSCodeshift } from 'jscodeshift';
import type { ParserKind } from './file-extension.js';
import { withLineSeparatorsEscaped } from './line-separators.js';
import { TOOLKIT_PARSER_OPTIONS } from './toolkit-parser-options.js';

// Binding the toolkit to a parser copies every builder and type onto a new object: do it once per kind.
const toolkits = new Map<ParserKind, JSCodeshift>();

/**
 * The toolkit's own parser for the kind, each token handed on with its text. The printer's parse
 * gives a token without a text value (a punctuator, a number) the text of its place, read from its
 * own lines through a fresh options object per token: on a large file, a fifth of the parse. The
 * text the parser read, sliced at the token, is that same text.
 */
function printableParser(extension: ParserKind) {
  const options = TOOLKIT_PARSER_OPTIONS[extension];
  return {
    parse(source: string) {
      const file = parse(source, options);
      for (const token of file.tokens ?? []) {
        if (typeof token.value !== 'string') token.value = source.slice(token.start, token.end);
      }
      return file;
    },
  };
}

/**
 * The toolkit bound to the parser of the file's kind: "tsx" understands JSX, "ts" does not,
 * so angle-bracket type assertions (`<T>value`) in .ts files still parse; "jsx" is JavaScript.
 */
export function parserForExtension(extension: ParserKind): JSCodeshift {
  let toolkit = toolkits.get(extension);
  if (!toolkit) {
    const bound = jscodeshift.withParser(printableParser(extension));
    // Every text goes in with its literals' line separators escaped, which the printer would misread.
    const escaping = (source: unknown, options?: unknown) =>
      (bound as any)(typeof source === 'string' ? withLineSeparatorsEscaped(extension, source) : source, options);
    toolkit = Object.assign(escaping, bound) as unknown as JSCodeshift;
    toolkits.set(extension, toolkit);
  }
  return toolkit;
}
