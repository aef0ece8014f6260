import type { JSCodeshift } from 'jscodeshift';

/** `import Link from 'next/link';` */
export function buildLinkImport(j: JSCodeshift) {
  return j.importDeclaration([j.importDefaultSpecifier(j.identifier('Link'))], j.stringLiteral('next/link'));
}

/** `import { a, b } from 'next/navigation';` */
export function buildNavigationImport(j: JSCodeshift, names: string[]) {
  return j.importDeclaration(
    names.map((name) => j.importSpecifier(j.identifier(name))),
    j.stringLiteral('next/navigation'),
  );
}
