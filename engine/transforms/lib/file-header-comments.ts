import type { ASTNode, Collection } from 'jscodeshift';
import { prependLeadingComments } from './leading-comments.js';

type Comment = { leading?: boolean; trailing?: boolean };
type Commented = { comments?: Comment[] | null };

/** The comments heading a file and the statement they hang on, noted before any edit. */
export interface FileHeader {
  statement: ASTNode | undefined;
  comments: Comment[];
}

/**
 * Notes the comments above the file's first statement (a licence header, `@ts-nocheck`). The
 * printer drops a node's comments with the node, so they are noted before a transform edits the
 * module body and put back by `restoreFileHeader`.
 */
export function holdFileHeader(root: Collection): FileHeader {
  const statement = root.get().node.program.body[0] as ASTNode | undefined;
  const comments = ((statement as Commented | undefined)?.comments ?? []).filter((comment) => comment.leading);
  return { statement, comments };
}

/**
 * Puts the noted comments back at the head of the file when their statement is no longer first
 * (removed, replaced, or something inserted above it). Only the noted comments move: the doc
 * comment of a statement that became first along the way stays with that statement.
 */
export function restoreFileHeader(root: Collection, header: FileHeader): void {
  const program = root.get().node.program;
  const body = program.body as ASTNode[];
  if (!header.statement || header.comments.length === 0 || body[0] === header.statement) return;
  const held = new Set(header.comments);
  const statement = header.statement as Commented;
  statement.comments = (statement.comments ?? []).filter((comment) => !held.has(comment));
  // On the program they print above everything, and the new first statement keeps its own spacing;
  // after a directive prologue or a hashbang they must follow those, so they go on the statement.
  const hasPrologue = (program.directives?.length ?? 0) > 0 || Boolean(program.interpreter);
  const target = hasPrologue && body[0] ? body[0] : (program as ASTNode);
  prependLeadingComments(target, header.comments);
}
