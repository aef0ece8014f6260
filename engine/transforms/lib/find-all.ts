import jscodeshift, { type ASTPath, type Collection } from 'jscodeshift';
import { fromPaths } from 'jscodeshift/src/Collection.js';
import matchNode from 'jscodeshift/src/matchNode.js';
import type { Type } from 'ast-types/lib/types';

interface Search {
  start: ASTPath | undefined;
  filter: unknown;
  found: ASTPath[];
  /** Set when the walk ends at the first path that passes it. */
  stopAt: ((path: ASTPath) => boolean) | undefined;
}

interface TypeSearch {
  visitor: { visit(path: ASTPath): unknown };
  search: Search;
}

// One visitor per node type, made on first use and kept.
const searches = new Map<string, TypeSearch>();

function searchFor(typeName: string): TypeSearch {
  let entry = searches.get(typeName);
  if (!entry) {
    const search: Search = { start: undefined, filter: undefined, found: [], stopAt: undefined };
    const visitor = jscodeshift.types.PathVisitor.fromMethodsObject({
      [`visit${typeName}`](this: { traverse(path: ASTPath): void; abort(): void }, path: ASTPath) {
        if (path !== search.start && (!search.filter || matchNode(path.value, search.filter))) {
          if (!search.stopAt) search.found.push(path);
          else if (search.stopAt(path)) {
            search.found.push(path);
            this.abort();
          }
        }
        this.traverse(path);
      },
    }) as unknown as TypeSearch['visitor'];
    entry = { visitor, search };
    searches.set(typeName, entry);
  }
  return entry;
}

/** The paths below `collection` of `type` that match `filter`, in tree order; with `stopAt`, up to the first that passes it. */
function walk(collection: Collection<unknown>, typeName: string, filter: unknown, stopAt?: (path: ASTPath) => boolean): ASTPath[] {
  const { visitor, search } = searchFor(typeName);
  const found: ASTPath[] = [];
  try {
    for (const start of collection.paths() as ASTPath[]) {
      search.start = start;
      search.filter = filter;
      search.found = found;
      search.stopAt = stopAt;
      visitor.visit(start);
      if (stopAt && found.length > 0) break;
    }
  } finally {
    search.start = undefined;
    search.filter = undefined;
    search.found = [];
    search.stopAt = undefined;
  }
  return found;
}

/**
 * What `collection.find(type, filter)` finds, in the same order. The toolkit's own find builds a new
 * visitor on every call, and with it a table of visit methods over every node type, which cost more
 * than the walk itself; here each type's visitor is built once and walks again on each call.
 */
export function findAll<T>(collection: Collection<unknown>, type: Type<T>, filter?: unknown): Collection<T> {
  return fromPaths(walk(collection, String(type), filter), collection, type) as Collection<T>;
}

/**
 * The first path of `findAll(collection, type, filter)` that passes `test`: the walk ends there, where
 * the full search goes on to the end of the tree.
 */
export function firstFound<T>(
  collection: Collection<unknown>,
  type: Type<T>,
  test: (path: ASTPath<T>) => boolean = () => true,
  filter?: unknown,
): ASTPath<T> | undefined {
  return walk(collection, String(type), filter, test as (path: ASTPath) => boolean)[0] as ASTPath<T> | undefined;
}

interface PairSearch {
  visitor: { visit(path: ASTPath): unknown };
  start: ASTPath | undefined;
  found: [ASTPath[], ASTPath[]];
}

// One visitor per pair of node types, made on first use and kept.
const pairSearches = new Map<string, PairSearch>();

function pairSearchFor(first: string, second: string): PairSearch {
  const key = `${first} ${second}`;
  let entry = pairSearches.get(key);
  if (!entry) {
    const { Type } = jscodeshift.types;
    // A node of a subtype would be taken by the subtype's method alone, where two searches find it twice.
    if (Type.def(first).isSupertypeOf(Type.def(second)) || Type.def(second).isSupertypeOf(Type.def(first))) {
      throw new Error(`${first} and ${second} overlap: search them one at a time`);
    }
    const search: PairSearch = { visitor: undefined!, start: undefined, found: [[], []] };
    const collect = (index: 0 | 1) =>
      function (this: { traverse(path: ASTPath): void }, path: ASTPath) {
        if (path !== search.start) search.found[index].push(path);
        this.traverse(path);
      };
    search.visitor = jscodeshift.types.PathVisitor.fromMethodsObject({
      [`visit${first}`]: collect(0),
      [`visit${second}`]: collect(1),
    }) as unknown as PairSearch['visitor'];
    entry = search;
    pairSearches.set(key, entry);
  }
  return entry;
}

/** What `findAll(collection, first)` and `findAll(collection, second)` find, in one walk of the tree. */
export function findBoth<A, B>(collection: Collection<unknown>, first: Type<A>, second: Type<B>): [Collection<A>, Collection<B>] {
  const search = pairSearchFor(String(first), String(second));
  const found: [ASTPath[], ASTPath[]] = [[], []];
  try {
    for (const start of collection.paths() as ASTPath[]) {
      search.start = start;
      search.found = found;
      search.visitor.visit(start);
    }
  } finally {
    search.start = undefined;
    search.found = [[], []];
  }
  return [fromPaths(found[0], collection, first) as Collection<A>, fromPaths(found[1], collection, second) as Collection<B>];
}
