import type { Collection } from 'jscodeshift';

type AnyNode = any;

/**
 * The module's top-level statements whose text names none of `words`: a codemod whose every search
 * and change starts from a name among them can pass over these (on a large page, most of it). None
 * at all when a statement that names one of them may bind a value that other statements read
 * (`keepsToItself` false for it): a search for that value's reads must go everywhere.
 *
 * Only for the tree the printer writes, whose nodes know their lines; a statement without its text
 * counts as naming them.
 */
export function statementsNamingNone(
  root: Collection,
  words: ReadonlySet<string>,
  keepsToItself: (statement: AnyNode) => boolean,
): Set<object> {
  const unrelated = new Set<object>();
  const wordList = [...words];
  for (const statement of root.get().node.program.body as AnyNode[]) {
    const loc = statement.loc;
    const text: string | undefined = loc?.lines?.sliceString(loc.start, loc.end);
    if (text !== undefined && !wordList.some((word) => text.includes(word))) unrelated.add(statement);
    else if (!keepsToItself(statement)) return new Set();
  }
  return unrelated;
}
