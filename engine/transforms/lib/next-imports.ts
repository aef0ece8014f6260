import type { JSCodeshift } from 'jscodeshift';

/** `import Link from 'next/link';`, under the local name the router's `Link` had. */
export function buildLinkImport(j: JSCodeshift, local = 'Link') {
  return j.importDeclaration([j.importDefaultSpecifier(j.identifier(local))], j.stringLiteral('next/link'));
}

/** `import { a, b } from 'next/navigation';` */
export function buildNavigationImport(j: JSCodeshift, names: string[]) {
  return j.importDeclaration(
    names.map((name) => buildNamedSpecifier(j, name)),
    j.stringLiteral('next/navigation'),
  );
}

/**
 * `{ name }` or `{ name as local }`, with its local name filled in as a parse fills it: a later
 * codemod's scope lookup on the same tree reads a specifier's binding from there.
 */
export function buildNamedSpecifier(j: JSCodeshift, name: string, local = name) {
  return j.importSpecifier(j.identifier(name), j.identifier(local));
}
