import type { JSCodeshift } from 'jscodeshift';

/** `import Link from 'next/link';`, under the local name the router's `Link` had. */
export function buildLinkImport(j: JSCodeshift, local = 'Link') {
  return j.importDeclaration([j.importDefaultSpecifier(j.identifier(local))], j.stringLiteral('next/link'));
}

/** `import { a, b } from 'next/navigation';` */
export function buildNavigationImport(j: JSCodeshift, names: string[]) {
  return j.importDeclaration(
    names.map((name) => j.importSpecifier(j.identifier(name))),
    j.stringLiteral('next/navigation'),
  );
}
