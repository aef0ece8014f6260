import jscodeshift, { type ASTPath, type Collection } from 'jscodeshift';
import { fromPaths } from 'jscodeshift/src/Collection.js';
import matchNode from 'jscodeshift/src/matchNode.js';
import type { Type } from 'ast-types/lib/types';

const { types } = jscodeshift;
const hasOwn = Object.prototype.hasOwnProperty;
const toString = Object.prototype.toString;

// The toolkit's visitor makes a path object for every node it passes, and its children's paths
// before it visits them: on a large file that, not the test, is the search. This walk goes over the
// nodes themselves, in the visitor's order and with its one side effect (a missing field is set to
// its default, which the printer then sees), and makes paths only down to what it finds.

// Each node type's child field names, in the visitor's order (ast-types' own lists, read once per type).
const fieldNamesByType = new Map<string, readonly string[]>();

function childNames(node: Record<string, unknown>): readonly string[] {
  const type = node.type;
  if (typeof type !== 'string') return Object.keys(node);
  let names = fieldNamesByType.get(type);
  if (!names) {
    // Throws on a type the toolkit does not know, as its visitor does.
    names = types.getFieldNames(node);
    fieldNamesByType.set(type, names);
  }
  return names;
}

// Type name -> the searched type it counts as (itself or a supertype), per set of searched types.
const typeTables = new Map<string, Record<string, string>>();

function typeTable(typeNames: readonly string[]): Record<string, string> {
  const key = typeNames.join(' ');
  let table = typeTables.get(key);
  if (!table) {
    const searched = typeNames.map((name) => types.Type.def(name));
    const built: Record<string, string> = Object.create(null);
    for (const name of Object.keys(types.namedTypes)) {
      const def = types.Type.def(name);
      const match = searched.find((candidate) => candidate.isSupertypeOf(def));
      if (match) built[name] = match.typeName;
    }
    table = built;
    typeTables.set(key, table);
  }
  return table;
}

// Nodes every walk passes over, with all below them, while `searchingWithout` runs.
let passedOver: ReadonlySet<object> | undefined;

/**
 * Runs `search` with every search of this module passing over `nodes` and all below them: for a
 * codemod that knows none of its searches can find anything there, nor any of its changes reach it.
 */
export function searchingWithout<T>(nodes: ReadonlySet<object>, search: () => T): T {
  const before = passedOver;
  passedOver = nodes.size > 0 ? nodes : before;
  try {
    return search();
  } finally {
    passedOver = before;
  }
}

/** What one walk looks for: nodes counting as `table`'s types; `take` gets each with a way to its path, and false ends the walk. */
interface Walk {
  table: Record<string, string>;
  take(typeName: string, node: any, path: () => ASTPath): boolean;
}

/** Walks below (not at) `start`, in the toolkit visitor's order; false when `take` ended it. */
function walkBelow(start: ASTPath, walk: Walk): boolean {
  // The way down from `start`: the field name or index of each step, and the paths made so far.
  const names: Array<string | number> = [];
  const paths: ASTPath[] = [start];
  const pathAt = (depth: number): ASTPath => {
    for (let d = paths.length; d <= depth; d++) paths.push((paths[d - 1] as any).get(names[d - 1]));
    return paths[depth];
  };
  // `value` is an object or an array (primitives have nothing below them and are never searched for).
  const skipped = passedOver;
  const visit = (value: any, depth: number): boolean => {
    if (depth > 0 && typeof value.type === 'string') {
      if (skipped !== undefined && skipped.has(value)) return true;
      const typeName = walk.table[value.type];
      if (typeName !== undefined && !walk.take(typeName, value, () => pathAt(depth))) return false;
    }
    if (Array.isArray(value)) {
      const length = value.length;
      for (let i = 0; i < length; i++) {
        const child = value[i];
        if (child === null || typeof child !== 'object' || !hasOwn.call(value, i)) continue;
        names[depth] = i;
        if (paths.length > depth + 1) paths.length = depth + 1;
        if (!visit(child, depth + 1)) return false;
      }
      return true;
    }
    if (toString.call(value) !== '[object Object]') return true;
    const fields = childNames(value);
    // The visitor sets every missing field before it visits any child.
    for (let i = 0; i < fields.length; i++) {
      if (!hasOwn.call(value, fields[i])) value[fields[i]] = types.getFieldValue(value, fields[i]);
    }
    for (let i = 0; i < fields.length; i++) {
      const child = value[fields[i]];
      if (child === null || typeof child !== 'object') continue;
      names[depth] = fields[i];
      if (paths.length > depth + 1) paths.length = depth + 1;
      if (!visit(child, depth + 1)) return false;
    }
    return true;
  };
  const startValue = start.value as unknown;
  return startValue === null || typeof startValue !== 'object' || visit(startValue, 0);
}

/** The paths below `collection` of `type` that match `filter`, in tree order; with `stopAt`, up to the first that passes it. */
function walk(collection: Collection<unknown>, typeName: string, filter: unknown, stopAt?: (path: ASTPath) => boolean): ASTPath[] {
  const found: ASTPath[] = [];
  const table = typeTable([typeName]);
  for (const start of collection.paths() as ASTPath[]) {
    const finished = walkBelow(start, {
      table,
      take(_type, node, path) {
        if (filter && !matchNode(node, filter)) return true;
        if (!stopAt) {
          found.push(path());
          return true;
        }
        const candidate = path();
        if (!stopAt(candidate)) return true;
        found.push(candidate);
        return false;
      },
    });
    if (!finished) break;
  }
  return found;
}

/**
 * What `collection.find(type, filter)` finds, in the same order. The toolkit's own find builds a new
 * visitor on every call, and with it a table of visit methods over every node type, then a path for
 * every node of the tree; here the type table is built once per type and paths only for what is found.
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

/** One search of `findEach`: what `findAll(collection, type, filter)` would look for. */
export interface Search {
  type: Type<any>;
  filter?: unknown;
}

/**
 * What `findAll(collection, type, filter)` finds for each search, in one walk of the tree. Searches
 * may share a type (each with its own filter); types that differ must not overlap, or a node of the
 * subtype would be taken by the subtype's search alone, where two walks take it twice.
 */
export function findEach(collection: Collection<unknown>, searches: readonly Search[]): Collection<any>[] {
  const names = searches.map((search) => String(search.type));
  const distinct = [...new Set(names)];
  const { Type: TypeDef } = types;
  for (const first of distinct) {
    for (const second of distinct) {
      if (first !== second && TypeDef.def(first).isSupertypeOf(TypeDef.def(second))) {
        throw new Error(`${first} and ${second} overlap: search them one at a time`);
      }
    }
  }
  const found: ASTPath[][] = searches.map(() => []);
  const table = typeTable(distinct);
  for (const start of collection.paths() as ASTPath[]) {
    walkBelow(start, {
      table,
      take(typeName, node, path) {
        for (let i = 0; i < searches.length; i++) {
          if (names[i] === typeName && (!searches[i].filter || matchNode(node, searches[i].filter))) found[i].push(path());
        }
        return true;
      },
    });
  }
  return found.map((paths, i) => fromPaths(paths, collection, searches[i].type));
}

/**
 * Searches of a tree that no one changes while they run: the first search walks the tree once for
 * every one of `types` and keeps what it found; each search then filters that (in tree order). A
 * type not listed is searched with a walk of its own.
 */
export function searchesOfUnchangedTree(collection: Collection<unknown>, types: readonly Type<any>[]) {
  let found: Map<string, ASTPath[]> | undefined;
  return function find<T>(type: Type<T>, filter?: unknown): Collection<T> {
    if (!types.includes(type)) return findAll(collection, type, filter);
    found ??= new Map(findEach(collection, types.map((each) => ({ type: each }))).map((each, i) => [String(types[i]), each.paths()]));
    const paths = found.get(String(type))!;
    return fromPaths(filter ? paths.filter((path) => matchNode(path.node, filter)) : paths, collection, type) as Collection<T>;
  };
}
