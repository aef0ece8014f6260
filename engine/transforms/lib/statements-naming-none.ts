import type { Collection } from 'jscodeshift';

type AnyNode = any;

/**
 * The module's top-level statements whose text names none of `words`: a codemod whose every search
 * and change starts from a name among them can pass over these (on a large page, most of it). None
 * at all when a statement that names one of them may bind a value that other statements read
 * (`keepsToItself` false for it): a search for that value's reads must go everywhere.
 *
 * A statement's text is read from the lines the printable tree keeps, or with `source` (the text a
 * tree for reading was parsed from) from its offsets; a statement without its text counts as naming them.
 */
export function statementsNamingNone(
  root: Collection,
  words: ReadonlySet<string>,
  keepsToItself: (statement: AnyNode) => boolean,
  source?: string,
): Set<object> {
  const unrelated = new Set<object>();
  const wordList = [...words];
  for (const statement of root.get().node.program.body as AnyNode[]) {
    const text = source === undefined ? linesOf(statement) : offsetsOf(statement, source);
    if (text !== undefined && !wordList.some((word) => text.includes(word))) unrelated.add(statement);
    else if (!keepsToItself(statement)) return new Set();
  }
  return unrelated;
}

function linesOf(statement: AnyNode): string | undefined {
  const loc = statement.loc;
  return loc?.lines?.sliceString(loc.start, loc.end);
}

function offsetsOf(statement: AnyNode, source: string): string | undefined {
  return typeof statement.start === 'number' && typeof statement.end === 'number' ? source.slice(statement.start, statement.end) : undefined;
}
