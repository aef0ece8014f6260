import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { propertyKeyName } from './node-shapes.js';
import { findAll } from './find-all.js';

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

/**
 * The bindings of a router value: the result of a call of one of `hooks` bound to a plain name,
 * and the `key` property destructured from a custom hook's result (that hook returns the router
 * value under the same name, and is converted the same way). Collected before any rewrite, since
 * scopes are read once.
 */
export function findRouterBindings(j: JSCodeshift, root: Collection, hooks: readonly string[], key: string): RouterBinding[] {
  const bindings: Omit<RouterBinding, 'references'>[] = [];
  findAll(root, j.VariableDeclarator).forEach((path) => {
    const { id, init } = path.node as AnyNode;
    const callee = init?.type === 'CallExpression' && init.callee.type === 'Identifier' ? init.callee.name : undefined;
    if (!callee) return;
    if (hooks.includes(callee) && id.type === 'Identifier') {
      bindings.push({ declarator: path, id: path.get('id') });
    } else if (id.type === 'ObjectPattern' && /^use[A-Z]/.test(callee) && !isRouterHookName(callee)) {
      id.properties.forEach((property: AnyNode, index: number) => {
        if (property.type !== 'ObjectProperty' || propertyKeyName(property) !== key || property.value.type !== 'Identifier') return;
        bindings.push({ declarator: path, id: path.get('id', 'properties', index, 'value'), property });
      });
    }
  });
  return bindings.map((binding) => ({ ...binding, references: referencesOf(j, root, binding.id) }));
}

// A router hook's own result is never a custom hook's.
function isRouterHookName(name: string): boolean {
  return ['useLocation', 'useNavigate', 'useParams', 'useSearchParams'].includes(name);
}

function referencesOf(j: JSCodeshift, root: Collection, id: ASTPath<AnyNode>): ASTPath<AnyNode>[] {
  const name = id.node.name as string;
  const scope = id.scope?.lookup(name);
  if (!scope) return [];
  return findAll(root, j.Identifier, { name })
    // JSX names (`<Pin navigate={...}>`) are identifiers to the toolkit too.
    .filter((path) => path.node.type === 'Identifier' && path.node !== id.node && isRead(path) && path.scope?.lookup(name) === scope)
    .paths();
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
