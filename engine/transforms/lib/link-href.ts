import type { Collection, JSCodeshift } from 'jscodeshift';
import { findAll } from './find-all.js';

// React Router `Link` props that next/link has no counterpart for: left in, they fail the type check.
const ROUTER_ONLY_PROPS = ['state', 'reloadDocument', 'preventScrollReset', 'relative', 'viewTransition'];

// Props through which a component library renders its element as the given component (MUI's
// `component={Link}`, the `as={Link}` of styled-components and Chakra): the element takes Link's props.
const RENDERED_AS_PROPS = ['component', 'as'];

type OpeningElement = { name: { type: string; name?: unknown }; attributes?: unknown[] | null };

/**
 * `<Link to=...>` becomes `<Link href=...>` on elements written with one of `names` (the plain
 * `Link` unless told) or rendered as one (`<Button component={Link} to=...>`), and the props that
 * only React Router knows are dropped.
 */
export function renameLinkToHref(j: JSCodeshift, root: Collection, names: readonly string[] = ['Link']): void {
  const isLinkName = (node: { type: string; name?: unknown } | undefined) => node?.type === 'Identifier' && names.includes(String(node.name));
  const renderedAsLink = (attribute: unknown) => {
    const { type, name, value } = attribute as { type: string; name?: { type: string; name?: unknown }; value?: { type: string; expression?: { type: string; name?: unknown } } };
    return type === 'JSXAttribute' && name?.type === 'JSXIdentifier' && RENDERED_AS_PROPS.includes(String(name.name)) &&
      value?.type === 'JSXExpressionContainer' && isLinkName(value.expression);
  };
  // Paths only for the elements asked about: a large page has thousands of others.
  const named = (node: OpeningElement) =>
    (node.name.type === 'JSXIdentifier' && names.includes(String(node.name.name))) || (node.attributes ?? []).some(renderedAsLink);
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
