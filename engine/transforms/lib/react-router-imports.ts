import type { Collection, JSCodeshift } from 'jscodeshift';

export interface RouterImports {
  /** A named `Link` was imported, whatever its local name. */
  importsLink: boolean;
  /** Names to import from "next/navigation", in first-seen order, without repeats. */
  navigationNames: string[];
}

/**
 * Reads every import from "react-router-dom" by imported name (not the local alias), maps the hooks
 * through `hookReplacements`, and removes the declarations whole.
 */
export function takeReactRouterImports(
  j: JSCodeshift,
  root: Collection,
  hookReplacements: Record<string, string[]>,
): RouterImports {
  const found: RouterImports = { importsLink: false, navigationNames: [] };
  root.find(j.ImportDeclaration, { source: { value: 'react-router-dom' } }).forEach((path) => {
    for (const specifier of path.node.specifiers ?? []) {
      if (specifier.type !== 'ImportSpecifier') continue;
      const imported = specifier.imported as { name?: string; value?: string };
      const name = imported.name ?? imported.value ?? '';
      if (name === 'Link') found.importsLink = true;
      for (const replacement of Object.hasOwn(hookReplacements, name) ? hookReplacements[name] : []) {
        if (!found.navigationNames.includes(replacement)) found.navigationNames.push(replacement);
      }
    }
    path.prune();
  });
  return found;
}
