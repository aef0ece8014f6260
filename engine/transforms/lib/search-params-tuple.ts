import type { Collection, JSCodeshift } from 'jscodeshift';
import { isCallOf } from './node-shapes.js';

/**
 * React Router's `useSearchParams()` gives a `[params, setParams]` pair; the Next.js hook gives the
 * params themselves. `const [searchParams] = useSearchParams()` would bind the first query entry
 * instead, so a pair with the params alone becomes `const searchParams = useSearchParams()`. A pair
 * that also takes the setter is left as written: its writes need hand work.
 */
export function unwrapSearchParamsPair(j: JSCodeshift, root: Collection): void {
  root
    .find(j.VariableDeclarator, { id: { type: 'ArrayPattern' } })
    .filter((path) => isCallOf(path.node.init, 'useSearchParams'))
    .forEach((path) => {
      const pattern = path.node.id as { elements: Array<{ type: string } | null>; typeAnnotation?: unknown };
      const [params, ...rest] = pattern.elements;
      if (params?.type !== 'Identifier' || rest.length > 0 || pattern.typeAnnotation) return;
      path.node.id = params as typeof path.node.id;
    });
}
