import { randomBytes } from 'node:crypto';
import type { ASTPath, JSCodeshift } from 'jscodeshift';

/**
 * Replaces statements by a line comment standing alone on their line.
 *
 * The printer has no statement that prints as just a comment: a comment must hang on a node, and
 * one hung after the last statement of a block lands on that statement's line. So each replaced
 * statement becomes a uniquely named placeholder statement, and `fill` turns the printed
 * placeholders into the comments.
 */
export interface NoteLineStatements {
  /** Replaces the statement at `path` by the line comment `//{text}`. */
  replace(path: ASTPath, text: string): void;
  /** Turns the placeholders of the printed source into their comments. */
  fill(source: string): string;
}

export function createNoteLineStatements(j: JSCodeshift): NoteLineStatements {
  const prefix = `__note_${randomBytes(6).toString('hex')}_`;
  const texts: string[] = [];
  return {
    replace(path, text) {
      const placeholder = j.expressionStatement(j.identifier(`${prefix}${texts.length}__`));
      texts.push(text);
      // Outside a statement list (`if (ok) stmt;`) the next statement must not slip into its place.
      const inList = Array.isArray(path.parentPath?.value);
      path.replace(inList ? placeholder : j.blockStatement([placeholder]));
    },
    fill(source) {
      if (texts.length === 0) return source;
      const pattern = new RegExp(`${prefix}(\\d+)__;?`, 'g');
      return source.replace(pattern, (_match, index: string) => `//${texts[Number(index)]}`);
    },
  };
}
