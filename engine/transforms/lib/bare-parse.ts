import { parse, type ParserOptions } from '@babel/parser';
import { createHash } from 'node:crypto';
import type { ASTNode } from 'jscodeshift';
import type { ParserKind } from './file-extension.js';
import { TOOLKIT_PARSER_OPTIONS } from './toolkit-parser-options.js';

// Without the token list: only the printer reads tokens, and keeping them costs more than half of the parse.
const BARE_OPTIONS: Record<ParserKind, ParserOptions> = {
  ts: { ...TOOLKIT_PARSER_OPTIONS.ts, tokens: false },
  tsx: { ...TOOLKIT_PARSER_OPTIONS.tsx, tokens: false },
  jsx: { ...TOOLKIT_PARSER_OPTIONS.jsx, tokens: false },
};

/**
 * The toolkit's parser for the file's kind, without what the printer keeps beside a tree (the
 * tokens, the text's lines, a copy of every node): for reading a tree, or for knowing that a text
 * parses. It takes and rejects the same texts as the printable parse, with the same messages.
 */
export function bareParse(extension: ParserKind, text: string): ASTNode {
  const tree = parse(text, BARE_OPTIONS[extension]) as unknown as ASTNode;
  parsedTexts.add(digest(extension, text));
  return tree;
}

// The texts the parser took, by digest: a run reads each source in several passes (the route pass,
// the checklist, the codemods), and a pass that only needs to know a text parses need not parse it again.
const parsedTexts = new Set<string>();

const digest = (extension: ParserKind, text: string) => `${extension}:${createHash('sha1').update(text).digest('base64')}`;

/** Whether the parser of the kind took this very text before (an answer that never changes). */
export function knownToParse(extension: ParserKind, text: string): boolean {
  return parsedTexts.has(digest(extension, text));
}
