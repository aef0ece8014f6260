import jscodeshift from 'jscodeshift';
import * as fastPathModule from 'recast/lib/fast-path.js';

const { getFieldValue } = jscodeshift.types;
// The printer's own path, whose parenthesis rules the comparison applies. Its module is CommonJS with a
// `default` export: node's loader hands the whole exports object as the default, a bundler the class.
const FastPath: new (root: object) => FastPath = (fastPathModule as any).default.default ?? (fastPathModule as any).default;

interface FastPath {
  /** The values from the root down, each after its field name or index. */
  stack: unknown[];
  getNode(): unknown;
  needsParens(): boolean;
}

// To print a changed tree, the printer compares every node with the original the parser kept beside
// it, down to the leaves, to find the least it must reprint: on a large file with a small change that
// comparison, not the printing, is the cost. A subtree shown here to compare equal to its original,
// by the printer's own rules, is given to the printer as its own original for the length of one
// print (and put where its original was in the original tree), so the printer meets it by identity
// and keeps its text, as its comparison would have concluded.

// The node types the printer's parenthesis rule can ask parentheses for, by the node's own type or
// its parent's (the rule's cases, read from it); a node of no such type needs none, unless the source
// had them (`extra.parenthesized`), which the rule reads first.
const TYPES_THAT_MAY_NEED_PARENS = new Set([
  'UnaryExpression', 'SpreadElement', 'SpreadProperty', 'UpdateExpression', 'BinaryExpression', 'LogicalExpression',
  'SequenceExpression', 'OptionalIndexedAccessType', 'IntersectionTypeAnnotation', 'UnionTypeAnnotation', 'Literal',
  'NumericLiteral', 'YieldExpression', 'AwaitExpression', 'AssignmentExpression', 'ConditionalExpression',
  'ArrowFunctionExpression', 'ObjectExpression', 'TSAsExpression', 'CallExpression', 'FunctionExpression', 'ClassExpression',
]);
const PARENTS_THAT_MAY_NEED_PARENS = new Set(['TaggedTemplateExpression', 'NewExpression']);

/** A node made its own original, and where its original stood in the original tree (when it stood at the node's place). */
interface Swap {
  node: Record<string, any>;
  original: Record<string, any>;
  holder: Record<string | number, unknown> | undefined;
  key: string | number | undefined;
}

/**
 * Makes each largest unchanged subtree of `file` (a parsed and changed file node) its own original
 * for the printer; returns what puts the originals back, to be called once the print is done.
 * `untouched` nodes are taken as equal to their originals without comparing them.
 */
export function shareUnchangedSubtrees(file: object, untouched?: ReadonlySet<object>): () => void {
  const swaps = new UnchangedSubtrees(file, untouched).find();
  for (const { node, holder, key } of swaps) {
    node.original = node;
    if (holder) holder[key!] = node;
  }
  return () => {
    for (const { node, original, holder, key } of swaps) {
      node.original = original;
      if (holder) holder[key!] = original;
    }
  };
}

class UnchangedSubtrees {
  private readonly path: FastPath;
  /**
   * Subtrees found equal whose parent may yet be found equal too (the parent is then taken instead),
   * three entries each: the node, and the original tree's holder and key of its place or undefined.
   */
  private readonly candidates: unknown[] = [];
  private readonly swaps: Swap[] = [];

  constructor(
    private readonly file: Record<string, any>,
    /** Nodes known to be as parsed, equal to their originals without a look below them. */
    private readonly untouched: ReadonlySet<object> = new Set(),
  ) {
    this.path = new FastPath(file);
  }

  find(): Swap[] {
    const original = this.file.original;
    if (!this.sameObject(this.file, isObject(original) ? original : undefined, undefined)) this.take(0);
    return this.swaps;
  }

  /**
   * Whether `value` (the path's last value when it is an object) compares equal to `old`, the value at
   * its place in the original tree (`holder[key]`), as the printer compares them. Below a value that
   * does not, each subtree that does becomes a swap.
   */
  private same(value: unknown, old: unknown, holder: any, key: string | number, parent: Record<string, any> | undefined): boolean {
    if (value === old) return true;
    if (!isObject(value)) return false;
    const mark = this.candidates.length;
    const stack = this.path.stack;
    if (Array.isArray(value)) {
      const inPlace = Array.isArray(old) && old.length === value.length;
      let same = inPlace;
      for (let index = 0; index < value.length; index++) {
        const item = value[index];
        const oldItem = inPlace ? (old as unknown[])[index] : undefined;
        if (item === oldItem) continue;
        stack.push(index, item);
        if (!this.same(item, oldItem, inPlace ? old : undefined, index, parent)) same = false;
        stack.length -= 2;
      }
      if (!same) this.take(mark);
      return same;
    }
    // A node compares with the original it was copied from; a new one has none, but its parts may.
    const original = (value as Record<string, any>).original;
    const asParsed = isObject(original) && this.untouched.has(value);
    if (!asParsed && (!isObject(original) || !this.sameObject(value, original, parent))) {
      this.take(mark);
      return false;
    }
    const inPlace = old === original;
    if (swappable(value, key, parent)) {
      this.candidates.length = mark;
      this.candidates.push(value, inPlace ? holder : undefined, key);
    }
    return inPlace;
  }

  /** `parent` is the nearest node above `value`. */
  private sameObject(value: Record<string, any>, original: Record<string, any> | undefined, parent: Record<string, any> | undefined): boolean {
    let same = original !== undefined && value.loc === original.loc && this.parenthesesAgree(value, parent);
    const parentBelow = typeof value.type === 'string' ? value : parent;
    const file = value.type === 'File';
    let shared = 0;
    for (const key in value) {
      if (ignoredField(key, file)) continue;
      if (original !== undefined && key in original) shared++;
      if (!this.sameField(value, original, key, parentBelow)) same = false;
    }
    if (original === undefined) return false;
    // Fields the original has and the node lost.
    let originalFields = 0;
    for (const key in original) if (!ignoredField(key, file)) originalFields++;
    if (originalFields !== shared) {
      for (const key in original) {
        if (!ignoredField(key, file) && !(key in value) && !this.sameField(value, original, key, parentBelow)) same = false;
      }
    }
    return same;
  }

  private sameField(value: Record<string, any>, original: Record<string, any> | undefined, key: string, parent: Record<string, any> | undefined): boolean {
    const child = value[key];
    const old = original?.[key];
    if (child === old) return true;
    let same: boolean;
    if (isObject(child)) {
      const stack = this.path.stack;
      stack.push(key, child);
      same = this.same(child, old, original, key, parent);
      stack.length -= 2;
    } else same = false;
    return same || (original !== undefined && sameDefaults(value, original, key, child, old));
  }

  /**
   * The printer reprints a node that needs parentheses it did not have in the source; shown equal
   * are only nodes needing none, or having them as the tokens right around them.
   */
  private parenthesesAgree(value: Record<string, any>, parent: Record<string, any> | undefined): boolean {
    if (!mayNeedParens(value, parent) || !this.path.needsParens()) return true;
    if (this.path.getNode() !== value) return false;
    const loc = value.loc;
    const tokens = loc?.tokens;
    if (!tokens || typeof loc.start.token !== 'number' || typeof loc.end.token !== 'number') return false;
    return tokens[loc.start.token - 1]?.value === '(' && tokens[loc.end.token]?.value === ')';
  }

  /** The subtrees found equal since `mark` become swaps: their parent is not equal. */
  private take(mark: number): void {
    const candidates = this.candidates;
    for (let index = mark; index < candidates.length; index += 3) {
      const node = candidates[index] as Record<string, any>;
      this.swaps.push({ node, original: node.original, holder: candidates[index + 1] as Swap['holder'], key: candidates[index + 2] as Swap['key'] });
    }
    candidates.length = mark;
  }
}

/**
 * Whether an equal value may stand in for its original. Only nodes: the printer changes one other
 * object while it prints, a returned JSX element's `extra.parenthesized` (to print it without its
 * parentheses and compare again), and for that second comparison the element and its `extra` must
 * stay apart from their originals.
 */
function swappable(value: Record<string, any>, key: string | number, parent: Record<string, any> | undefined): boolean {
  if (typeof value.type !== 'string') return false;
  return !(key === 'argument' && parent?.type === 'ReturnStatement' && (value.type === 'JSXElement' || value.type === 'JSXFragment'));
}

/** The fields the printer leaves out of its comparison: locations, "private" fields, the file's tokens. */
function ignoredField(key: string, file: boolean): boolean {
  return key === 'loc' || key.charCodeAt(0) === 95 /* _ */ || (file && key === 'tokens');
}

/** False where the printer's parenthesis rule cannot ask for parentheses (asking it costs a dozen type checks). */
function mayNeedParens(value: Record<string, any>, parent: Record<string, any> | undefined): boolean {
  // Its first case, which asks of the nearest node whatever the value: a destructuring assignment.
  if (parent?.type === 'AssignmentExpression' && parent.left?.type === 'ObjectPattern') return true;
  const type = value.type;
  if (typeof type !== 'string') return false;
  return TYPES_THAT_MAY_NEED_PARENS.has(type) || Boolean(value.extra?.parenthesized) || PARENTS_THAT_MAY_NEED_PARENS.has(parent?.type);
}

function isObject(value: unknown): value is Record<string, any> {
  return value !== null && typeof value === 'object';
}

/** A field missing on one side compares as the printer compares it: by the field's default. */
function sameDefaults(value: object, original: object, key: string, child: unknown, old: unknown): boolean {
  if (child !== undefined && old !== undefined) return false;
  const a = getFieldValue(value, key);
  const b = getFieldValue(original, key);
  return a === b || (Array.isArray(a) && Array.isArray(b) && a.length === 0 && b.length === 0);
}
