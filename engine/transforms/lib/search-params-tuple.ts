import type { Collection, JSCodeshift } from 'jscodeshift';
import { isCallOf } from './node-shapes.js';
import { findAll } from './find-all.js';

/** The compat hook that gives React Router's `setSearchParams` on the Next.js router. */
export const SET_SEARCH_PARAMS_HOOK = 'useSetSearchParams';

/**
 * React Router's `useSearchParams()` gives a `[params, setParams]` pair; the Next.js hook gives the
 * params themselves. `const [searchParams] = useSearchParams()` would bind the first query entry
 * instead, so the pair becomes `const searchParams = useSearchParams()`; a setter taken beside them
 * comes from the compat hook: `const setSearchParams = useSetSearchParams()`. Returns whether any
 * setter did, so the caller imports the hook.
 */
const CHANGING_METHODS = new Set(['set', 'delete', 'append', 'sort']);

/** Whether code in `scope` calls a method that changes the params named `name`. */
function changesParams(j: JSCodeshift, scope: unknown, name: string): boolean {
  if (!scope) return false;
  return (
    findAll(j(scope as never), j.CallExpression)
      .filter(({ node }) => {
        const callee = node.callee as { type: string; object?: { type: string; name?: string }; property?: { type: string; name?: string } };
        return (
          callee.type === 'MemberExpression' &&
          callee.object?.type === 'Identifier' &&
          callee.object.name === name &&
          callee.property?.type === 'Identifier' &&
          CHANGING_METHODS.has(callee.property.name ?? '')
        );
      })
      .size() > 0
  );
}

export function unwrapSearchParamsPair(j: JSCodeshift, root: Collection): boolean {
  let usesSetter = false;
  const pairOfHook = (node: { id: { type: string }; init?: unknown }) => node.id.type === 'ArrayPattern' && isCallOf(node.init as never, 'useSearchParams');
  findAll(root, j.VariableDeclarator, pairOfHook).forEach((path) => {
    const pattern = path.node.id as { elements: Array<{ type: string } | null>; typeAnnotation?: unknown };
    const [params, setter, ...rest] = pattern.elements;
    if (params?.type !== 'Identifier' || rest.length > 0 || pattern.typeAnnotation) return;
    if (setter && setter.type !== 'Identifier') return;
    path.node.id = params as typeof path.node.id;
    // React Router's params are a fresh URLSearchParams to change and hand to the setter; Next's
    // are read-only (`set` throws), so code that changes them gets a copy.
    if (changesParams(j, path.scope?.node, (params as unknown as { name: string }).name)) {
      const read = j.optionalCallExpression(j.optionalMemberExpression(path.node.init as never, j.identifier('toString')), [], false);
      path.node.init = j.newExpression(j.identifier('URLSearchParams'), [read]);
    }
    if (!setter) return;
    const setterDeclarator = j.variableDeclarator(setter as never, j.callExpression(j.identifier(SET_SEARCH_PARAMS_HOOK), []));
    const declaration = path.parent.node as { declarations: unknown[] };
    declaration.declarations.splice(declaration.declarations.indexOf(path.node) + 1, 0, setterDeclarator);
    usesSetter = true;
  });
  return usesSetter;
}
