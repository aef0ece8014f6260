import type { Collection, JSCodeshift } from 'jscodeshift';

/** `<Link to=...>` becomes `<Link href=...>`; only elements written with the plain name `Link`. */
export function renameLinkToHref(j: JSCodeshift, root: Collection): void {
  root
    .find(j.JSXOpeningElement, { name: { type: 'JSXIdentifier', name: 'Link' } })
    .forEach((path) => {
      for (const attribute of path.node.attributes ?? []) {
        if (attribute.type === 'JSXAttribute' && attribute.name.type === 'JSXIdentifier' && attribute.name.name === 'to') {
          attribute.name.name = 'href';
        }
      }
    });
}
