import type { ASTNode, Collection } from 'jscodeshift';
import { prependLeadingComments, takeLeadingComments } from './leading-comments.js';

/**
 * Inserts statements at the start of the module body (after any directive prologue).
 * Comments heading the old first statement (a licence header, `@ts-nocheck`) move up to the new
 * first statement, so they stay at the head of the file.
 */
export function insertAtModuleTop(root: Collection, statements: ASTNode[]): void {
  if (statements.length === 0) return;
  const body = root.get().node.program.body as ASTNode[];
  const previousFirst = body[0];
  if (previousFirst) prependLeadingComments(statements[0], takeLeadingComments(previousFirst));
  body.unshift(...statements);
}
