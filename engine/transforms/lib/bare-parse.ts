import type { ASTNode } from 'jscodeshift';
import tsParser from 'jscodeshift/parser/ts.js';
import tsxParser from 'jscodeshift/parser/tsx.js';
import type { TypeScriptExtension } from './file-extension.js';

const BARE_PARSERS = { ts: tsParser(), tsx: tsxParser() };

/**
 * The toolkit's parser for the file's kind, without what the printer keeps beside a tree (the text's
 * lines, a copy of every node): for reading a tree, or for knowing that a text parses.
 */
export function bareParse(extension: TypeScriptExtension, text: string): ASTNode {
  return BARE_PARSERS[extension].parse(text);
}
