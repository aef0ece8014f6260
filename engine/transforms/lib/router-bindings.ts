import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { propertyKeyName } from './node-shapes.js';
import { findBoth } from './find-all.js';
import { isNavigationHook } from './router-modules.js';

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
 * returns the router value under the same name, and is converted the same way). Found in one walk of
 * the tree for the declarations and the reads, before any rewrite, since scopes are read once.
 */
export function findRouterBindingGroups(j: JSCodeshift, root: Collection, queries: readonly RouterBindingQuery[]): RouterBinding[][] {
  const groups = queries.map(() => [] as Omit<RouterBinding, 'references'>[]);
  const [declarators, identifiers] = findBoth(root, j.VariableDeclarator, j.Identifier);
  declarators.forEach((path) => {
    const { id, init } = path.node as AnyNode;
    const callee = init?.type === 'CallExpression' && init.callee.type === 'Identifier' ? init.callee.name : undefined;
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
  const reads = identifiersNamed(identifiers, new Set(groups.flat().map((binding) => binding.id.node.name as string)));
  return groups.map((bindings) => bindings.map((binding) => ({ ...binding, references: referencesOf(binding.id, reads) })));
}

/** The identifier paths with one of `names`, by name, in tree order. */
function identifiersNamed(identifiers: Collection, names: Set<string>): Map<string, ASTPath<AnyNode>[]> {
  const found = new Map<string, ASTPath<AnyNode>[]>();
  if (names.size === 0) return found;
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
  const scope = id.scope?.lookup(name);
  if (!scope) return [];
  // JSX names (`<Pin navigate={...}>`) are identifiers to the toolkit too.
  return (reads.get(name) ?? []).filter(
    (path) => path.node.type === 'Identifier' && path.node !== id.node && isRead(path) && path.scope?.lookup(name) === scope,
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
