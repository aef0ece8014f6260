import { parse, type ParserOptions } from '@babel/parser';
import type { ASTNode } from 'jscodeshift';
import toolkitOptions from 'jscodeshift/parser/tsOptions.js';
import type { TypeScriptExtension } from './file-extension.js';

// The toolkit's own parser options, without the token list: only the printer reads tokens, and
// keeping them costs more than half of the parse.
const READING_OPTIONS: ParserOptions = { ...toolkitOptions, tokens: false };
const BARE_OPTIONS: Record<TypeScriptExtension, ParserOptions> = {
  ts: READING_OPTIONS,
  tsx: { ...READING_OPTIONS, plugins: ['jsx', ...(READING_OPTIONS.plugins ?? [])] },
};

/**
 * The toolkit's parser for the file's kind, without what the printer keeps beside a tree (the
 * tokens, the text's lines, a copy of every node): for reading a tree, or for knowing that a text
 * parses. It takes and rejects the same texts as the printable parse, with the same messages.
 */
export function bareParse(extension: TypeScriptExtension, text: string): ASTNode {
  return parse(text, BARE_OPTIONS[extension]) as unknown as ASTNode;
}
