import type { ASTNode, Collection } from 'jscodeshift';

/**
 * Inserts statements at the start of the module body, in the given order. A directive prologue
 * (`'use client';`) lives apart from the body, so it stays ahead of them.
 */
export function insertAtModuleTop(root: Collection, statements: ASTNode[]): void {
  (root.get().node.program.body as ASTNode[]).unshift(...statements);
}
