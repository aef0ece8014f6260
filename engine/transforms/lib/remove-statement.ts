import type { ASTNode, ASTPath } from 'jscodeshift';
import { prependLeadingComments, takeLeadingComments } from './leading-comments.js';

/**
 * Removes a node the way the toolkit does (a list closes up; comments attached to it go with it),
 * except that the comments heading the file's first statement move on to the statement that
 * becomes first, or to the program itself when none is left: a licence header outlives the import
 * it happened to sit above.
 */
export function removeStatement(path: ASTPath): void {
  const program = path.parent?.node as { type?: string; body?: ASTNode[]; comments?: unknown[] } | undefined;
  if (program?.type === 'Program' && program.body?.[0] === path.node) {
    const headComments = takeLeadingComments(path.node);
    const next = program.body[1];
    if (next) prependLeadingComments(next, headComments);
    else if (headComments.length > 0) prependLeadingComments(program as ASTNode, headComments);
  }
  path.prune();
}
