import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { propertyKeyName } from './node-shapes.js';
import { findAll } from './find-all.js';
import { isNavigationHook } from './router-modules.js';
import { scopeDeclaring } from './scope-declaring.js';

type AnyNode = any;

/** A name bound to a router value, and every place that reads it. */
export interface RouterBinding {
  /** The declarator that binds it. */
  declarator: ASTPath<AnyNode>;
  /** The bound identifier. */
  id: ASTPath<AnyNode>;
  /** The pattern property when the name comes out of a custom hook's result (`{ navigate } = useAuth()`). */
  property?: AnyNode;
  /** The identifiers that read the binding, found by scope: a prop or variable of the same name elsewhere is not one. */
  references: ASTPath<AnyNode>[];
}

/** Which bindings to look for: results of calls of `hooks`, and `key` out of a custom hook's result. */
export interface RouterBindingQuery {
  hooks: readonly string[];
  key: string;
}

/**
 * The bindings of router values, one list per query: the result of a call of one of a query's `hooks`
 * bound to a plain name, and its `key` property destructured from a custom hook's result (that hook
 * returns the router value under the same name, and is converted the same way). Found before any
 * rewrite, since scopes are read once: one walk of the tree for the declarations, and one for the reads
 * of the names they bind, only when they bind any (a path for every identifier of a large file costs
 * more than a second walk).
 */
export function findRouterBindingGroups(j: JSCodeshift, root: Collection, queries: readonly RouterBindingQuery[]): RouterBinding[][] {
  const groups = queries.map(() => [] as Omit<RouterBinding, 'references'>[]);
  const hooks = new Set(queries.flatMap((query) => query.hooks));
  // Paths only for declarators that can bind one: a large file declares thousands of others.
  const mayBind = ({ id, init }: AnyNode) => {
    const callee = calleeName(init);
    return callee !== undefined && (hooks.has(callee) || (id.type === 'ObjectPattern' && /^use[A-Z]/.test(callee)));
  };
  findAll(root, j.VariableDeclarator, mayBind).forEach((path) => {
    const { id, init } = path.node as AnyNode;
    const callee = calleeName(init);
    if (!callee) return;
    queries.forEach(({ hooks, key }, group) => {
      if (hooks.includes(callee) && id.type === 'Identifier') {
        groups[group].push({ declarator: path, id: path.get('id') });
      } else if (id.type === 'ObjectPattern' && /^use[A-Z]/.test(callee) && !isNavigationHook(callee)) {
        id.properties.forEach((property: AnyNode, index: number) => {
          if (property.type !== 'ObjectProperty' || propertyKeyName(property) !== key || property.value.type !== 'Identifier') return;
          groups[group].push({ declarator: path, id: path.get('id', 'properties', index, 'value'), property });
        });
      }
    });
  });
  const names = new Set(groups.flat().map((binding) => binding.id.node.name as string));
  const reads = names.size === 0 ? new Map() : identifiersNamed(findAll(root, j.Identifier, (node: { name: string }) => names.has(node.name)), names);
  return groups.map((bindings) => bindings.map((binding) => ({ ...binding, references: referencesOf(binding.id, reads) })));
}

/** The name of the function a plain call calls: `useAuth` of `useAuth()`. */
function calleeName(init: AnyNode): string | undefined {
  return init?.type === 'CallExpression' && init.callee.type === 'Identifier' ? init.callee.name : undefined;
}

/** The identifier paths with one of `names`, by name, in tree order. */
function identifiersNamed(identifiers: Collection, names: Set<string>): Map<string, ASTPath<AnyNode>[]> {
  const found = new Map<string, ASTPath<AnyNode>[]>();
  identifiers.forEach((path) => {
    const name = (path.node as AnyNode).name as string;
    if (!names.has(name)) return;
    if (!found.has(name)) found.set(name, []);
    found.get(name)!.push(path);
  });
  return found;
}

function referencesOf(id: ASTPath<AnyNode>, reads: Map<string, ASTPath<AnyNode>[]>): ASTPath<AnyNode>[] {
  const name = id.node.name as string;
  const scope = scopeDeclaring(id, name);
  if (!scope) return [];
  // JSX names (`<Pin navigate={...}>`) are identifiers to the toolkit too.
  return (reads.get(name) ?? []).filter(
    (path) => path.node.type === 'Identifier' && path.node !== id.node && isRead(path) && scopeDeclaring(path, name) === scope,
  );
}

/** Not a property name, a pattern key, a type position or a declaration of its own. */
function isRead(path: ASTPath<AnyNode>): boolean {
  const parent = path.parent?.node;
  if (!parent) return false;
  if (String(parent.type).startsWith('TS')) return false;
  if ((parent.type === 'MemberExpression' || parent.type === 'OptionalMemberExpression') && path.name === 'property') return parent.computed;
  if (parent.type === 'ObjectProperty' && path.name === 'key') return false;
  if (parent.type === 'ObjectProperty' && path.parent.parent?.node.type === 'ObjectPattern') return false;
  if (parent.type === 'VariableDeclarator' && path.name === 'id') return false;
  return !['ImportSpecifier', 'ImportDefaultSpecifier', 'FunctionDeclaration', 'ClassDeclaration'].includes(parent.type);
}
