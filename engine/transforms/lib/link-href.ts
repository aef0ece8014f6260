import type { Collection, JSCodeshift } from 'jscodeshift';
import { findAll } from './find-all.js';

// React Router `Link` props that next/link has no counterpart for: left in, they fail the type check.
const ROUTER_ONLY_PROPS = ['state', 'reloadDocument', 'preventScrollReset', 'relative', 'viewTransition'];

/**
 * `<Link to=...>` becomes `<Link href=...>` on elements written with one of `names` (the plain
 * `Link` unless told), and the props that only React Router knows are dropped.
 */
export function renameLinkToHref(j: JSCodeshift, root: Collection, names: readonly string[] = ['Link']): void {
  // Paths only for the elements asked about: a large page has thousands of others.
  const named = (node: { name: { type: string; name?: unknown } }) => node.name.type === 'JSXIdentifier' && names.includes(String(node.name.name));
  findAll(root, j.JSXOpeningElement, named).forEach((path) => {
    const attributes = path.node.attributes ?? [];
    for (const attribute of attributes) {
      if (attribute.type === 'JSXAttribute' && attribute.name.type === 'JSXIdentifier' && attribute.name.name === 'to') {
        attribute.name.name = 'href';
      }
    }
    path.node.attributes = attributes.filter(
      (attribute) => !(attribute.type === 'JSXAttribute' && attribute.name.type === 'JSXIdentifier' && ROUTER_ONLY_PROPS.includes(attribute.name.name)),
    );
  });
}
