import type { ASTNode } from 'jscodeshift';

type Comment = { leading?: boolean; trailing?: boolean };
type Commented = { comments?: Comment[] | null };

/** Detaches and returns the comments printed before the node; those after it stay. */
export function takeLeadingComments(node: ASTNode): Comment[] {
  const commented = node as Commented;
  const comments = commented.comments ?? [];
  const leading = comments.filter((comment) => comment.leading);
  if (leading.length > 0) commented.comments = comments.filter((comment) => !comment.leading);
  return leading;
}

/** Puts comments in front of the node's own leading comments. */
export function prependLeadingComments(node: ASTNode, comments: Comment[]): void {
  if (comments.length === 0) return;
  const commented = node as Commented;
  commented.comments = [...comments, ...(commented.comments ?? [])];
}
