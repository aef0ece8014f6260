import type { ASTNode } from 'jscodeshift';

type Comment = { leading?: boolean; trailing?: boolean };
type Commented = { comments?: Comment[] | null };

/**
 * The printer drops a node's comments with the node, so a statement replaced by several keeps
 * them where it stood: those before it head the first replacement, those after it follow the last.
 */
export function keepReplacedComments(replaced: ASTNode, replacements: ASTNode[]): void {
  const comments = (replaced as Commented).comments ?? [];
  const first = replacements[0] as Commented;
  const last = replacements[replacements.length - 1] as Commented;
  first.comments = [...comments.filter((comment) => comment.leading), ...(first.comments ?? [])];
  last.comments = [...(last.comments ?? []), ...comments.filter((comment) => !comment.leading)];
}
