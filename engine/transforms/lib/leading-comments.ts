import type { ASTNode } from 'jscodeshift';

type Comment = { leading?: boolean; trailing?: boolean };
type Commented = { comments?: Comment[] | null };

/** Puts comments in front of the node's own leading comments. */
export function prependLeadingComments(node: ASTNode, comments: Comment[]): void {
  if (comments.length === 0) return;
  const commented = node as Commented;
  commented.comments = [...comments, ...(commented.comments ?? [])];
}
