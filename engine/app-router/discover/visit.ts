import jscodeshift, { type ASTNode as AstNode } from 'jscodeshift';

// Route declarations are read loosely, field by field: a typed walk over every node kind would be most of the code.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type AnyNode = { type: string; [field: string]: any };

/**
 * Calls `enter` on `node` and every node below it, in source order, with the node's parent;
 * `enter` returning false skips what lies below that node.
 */
export function visit(node: unknown, enter: (node: AnyNode, parent: AnyNode | undefined) => boolean | void): void {
  if (!node || typeof node !== 'object') return;
  jscodeshift.types.visit(node as AstNode, {
    visitNode(this: { traverse(path: unknown): void }, nodePath: { node: AnyNode; parent?: { node: AnyNode } }) {
      if (enter(nodePath.node, nodePath.parent?.node) === false) return false;
      this.traverse(nodePath);
    },
  } as never);
}

/** The first node below `node` (itself included) that `test` accepts. */
export function findFirst(node: unknown, test: (node: AnyNode) => boolean): AnyNode | undefined {
  let found: AnyNode | undefined;
  visit(node, (inner) => {
    if (found) return false;
    if (test(inner)) found = inner;
  });
  return found;
}

export function startOf(node: AnyNode): number {
  return (node as AnyNode).start as number;
}

export function endOf(node: AnyNode): number {
  return (node as AnyNode).end as number;
}

export function lineOf(node: AnyNode): number {
  return (node as AnyNode).loc?.start.line ?? 0;
}
