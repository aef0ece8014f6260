import { parse, type ParserOptions } from '@babel/parser';
import type { ASTNode } from 'jscodeshift';
import type { TypeScriptExtension } from './file-extension.js';
import { TOOLKIT_PARSER_OPTIONS } from './toolkit-parser-options.js';

// Without the token list: only the printer reads tokens, and keeping them costs more than half of the parse.
const BARE_OPTIONS: Record<TypeScriptExtension, ParserOptions> = {
  ts: { ...TOOLKIT_PARSER_OPTIONS.ts, tokens: false },
  tsx: { ...TOOLKIT_PARSER_OPTIONS.tsx, tokens: false },
};

/**
 * The toolkit's parser for the file's kind, without what the printer keeps beside a tree (the
 * tokens, the text's lines, a copy of every node): for reading a tree, or for knowing that a text
 * parses. It takes and rejects the same texts as the printable parse, with the same messages.
 */
export function bareParse(extension: TypeScriptExtension, text: string): ASTNode {
  return parse(text, BARE_OPTIONS[extension]) as unknown as ASTNode;
}
