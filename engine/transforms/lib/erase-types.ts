import type { Collection } from 'jscodeshift';
import { bareParse } from './bare-parse.js';

type AnyNode = any;

/** Fields that hold only a type: an annotation, a type's parameters or arguments, what a class implements. */
const TYPE_FIELDS = ['typeAnnotation', 'returnType', 'typeParameters', 'typeArguments', 'superTypeParameters', 'implements', 'predicate'];

/** Expressions that only tell the checker something about the one inside. */
const TYPE_WRAPPERS = new Set(['TSAsExpression', 'TSSatisfiesExpression', 'TSNonNullExpression', 'TSTypeAssertion', 'TSInstantiationExpression']);

/** Statements that declare types only. */
const TYPE_DECLARATIONS = new Set(['TSInterfaceDeclaration', 'TSTypeAliasDeclaration', 'TSDeclareFunction', 'TSModuleDeclaration']);

// What the printer and the parser keep beside a node, which is no part of the tree.
const NOT_CHILDREN = new Set(['loc', 'start', 'end', 'comments', 'leadingComments', 'trailingComments', 'innerComments', 'original', 'tokens', 'extra', 'range']);

/**
 * Takes every piece of TypeScript out of the tree, leaving the JavaScript that runs: annotations,
 * type parameters and arguments, `as`/`satisfies`/`!`, interfaces and type aliases, type-only imports
 * and exports. What a TypeScript compiler erases, nothing more: an enum or a parameter property, which
 * emit code, stay. Returns whether anything was taken out.
 */
export function eraseTypes(root: Collection): boolean {
  return eraseIn(root.get().node);
}

function eraseIn(node: AnyNode): boolean {
  let erased = false;
  for (const key of Object.keys(node)) {
    if (NOT_CHILDREN.has(key)) continue;
    const value = node[key];
    if (TYPE_FIELDS.includes(key) && value && typeof value === 'object' && !String(node.type).startsWith('TS')) {
      delete node[key];
      erased = true;
    } else if (Array.isArray(value)) {
      const kept = value.filter((item) => !isTypeOnly(item)).map((item) => unwrapped(item));
      if (kept.length !== value.length || kept.some((item, index) => item !== value[index])) {
        node[key] = kept;
        erased = true;
      }
      for (const item of kept) if (isNode(item) && eraseIn(item)) erased = true;
    } else if (isNode(value)) {
      const inner = unwrapped(value);
      if (inner !== value) {
        node[key] = inner;
        erased = true;
      }
      if (eraseIn(inner)) erased = true;
    }
  }
  // `x?: T` as a parameter: the mark is TypeScript's alone.
  if (node.optional === true && node.type === 'Identifier') {
    node.optional = false;
    erased = true;
  }
  return erased;
}

const isNode = (value: unknown): value is AnyNode => typeof value === 'object' && value !== null && typeof (value as AnyNode).type === 'string';

function unwrapped(node: AnyNode): AnyNode {
  let inner = node;
  while (isNode(inner) && TYPE_WRAPPERS.has(inner.type)) inner = inner.expression;
  return inner;
}

/** A statement or specifier that is there for the checker only. */
function isTypeOnly(node: AnyNode): boolean {
  if (!isNode(node)) return false;
  if (TYPE_DECLARATIONS.has(node.type)) return true;
  if (node.importKind === 'type' || node.exportKind === 'type') return true;
  if (node.type === 'ExportNamedDeclaration' && node.declaration && TYPE_DECLARATIONS.has(node.declaration.type)) return true;
  // `import { type A, type B } from 'x'` imports nothing at run time, and `export { type A }` exports nothing.
  const specifiers = (node.type === 'ImportDeclaration' || (node.type === 'ExportNamedDeclaration' && !node.declaration) ? node.specifiers : undefined) as AnyNode[] | undefined;
  return specifiers !== undefined && specifiers.length > 0 && specifiers.every((specifier) => specifier.importKind === 'type' || specifier.exportKind === 'type');
}

interface Cut {
  start: number;
  end: number;
}

/**
 * The JavaScript form of a module written as TypeScript with JSX: the text of every type cut out,
 * every other character where it was, so the module keeps the layout it was written with (the printer
 * would lay out anew each node it touched). Generated files of an app without TypeScript take this form.
 */
export function javaScriptText(typeScript: string): string {
  const cuts: Cut[] = [];
  collectCuts(bareParse('tsx', typeScript), cuts, typeScript);
  if (cuts.length === 0) return typeScript;
  let text = typeScript;
  for (const { start, end } of cuts.sort((a, b) => b.start - a.start)) text = text.slice(0, start) + text.slice(end);
  // A statement cut out whole leaves its blank line beside the one before it.
  return text.replace(/\n{3,}/g, '\n\n').replace(/^\n+/, '');
}

function collectCuts(node: AnyNode, cuts: Cut[], text: string): void {
  for (const key of Object.keys(node)) {
    if (NOT_CHILDREN.has(key)) continue;
    const value = node[key];
    if (TYPE_FIELDS.includes(key) && isNode(value)) {
      cuts.push({ start: value.start, end: value.end });
    } else if (Array.isArray(value)) {
      const typeOnly = value.map((item) => isNode(item) && isTypeOnly(item));
      if (key === 'specifiers') cuts.push(...specifierCuts(value, typeOnly));
      value.forEach((item, index) => {
        if (!isNode(item)) return;
        if (!typeOnly[index]) visitChild(item, cuts, text);
        else if (key !== 'specifiers') cuts.push(wholeLinesCut(item, text));
      });
    } else if (isNode(value)) {
      visitChild(value, cuts, text);
    }
  }
  // `label?: string`: the mark between the name and its type.
  if (node.type === 'Identifier' && node.optional === true) cuts.push({ start: node.start + node.name.length, end: node.typeAnnotation?.start ?? node.end });
}

function visitChild(node: AnyNode, cuts: Cut[], text: string): void {
  if (TYPE_WRAPPERS.has(node.type)) {
    cuts.push(wrapperCut(node, text));
    visitChild(node.expression, cuts, text);
  } else if (!String(node.type).startsWith('TS')) {
    collectCuts(node, cuts, text);
  }
}

/**
 * What a type wrapper adds to its value: `<T>` before it, ` as T` or ` satisfies T` after it (and after
 * the parenthesis that may close it), the `!` at its end, the `<T>` of an instantiation.
 */
function wrapperCut(node: AnyNode, text: string): Cut {
  const inner = node.expression;
  if (node.type === 'TSTypeAssertion') return { start: node.start, end: inner.extra?.parenStart ?? inner.start };
  if (node.type === 'TSNonNullExpression') return { start: node.end - 1, end: node.end };
  const keyword = node.type === 'TSInstantiationExpression' ? -1 : text.slice(inner.end, node.end).search(/\s*\b(?:as|satisfies)\b/);
  return { start: inner.end + Math.max(keyword, 0), end: node.end };
}

/** Each run of type-only specifiers with the commas that part it from the kept ones. */
function specifierCuts(list: AnyNode[], typeOnly: boolean[]): Cut[] {
  const cuts: Cut[] = [];
  for (let first = 0; first < list.length; first++) {
    if (!typeOnly[first]) continue;
    let last = first;
    while (last + 1 < list.length && typeOnly[last + 1]) last++;
    if (last + 1 < list.length) cuts.push({ start: list[first].start, end: list[last + 1].start });
    else if (first > 0) cuts.push({ start: list[first - 1].end, end: list[last].end });
    first = last;
  }
  return cuts;
}

/** A statement with the comments right above it (not one a blank line parts from it) and the line break after it. */
function wholeLinesCut(statement: AnyNode, text: string): Cut {
  const end = text[statement.end] === '\n' ? statement.end + 1 : statement.end;
  let start = statement.start;
  for (const comment of [...((statement.leadingComments ?? []) as AnyNode[])].reverse()) {
    if (!/^[ \t]*\n?[ \t]*$/.test(text.slice(comment.end, start))) break;
    start = comment.start;
  }
  return { start, end };
}
