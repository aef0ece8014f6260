import type { Collection, JSCodeshift } from 'jscodeshift';
import { isRouterModule } from './router-modules.js';
import { findAll } from './find-all.js';

/** One named import as written: `imported as local`. */
export interface NamedImport {
  imported: string;
  local: string;
}

export interface RouterImports {
  /** A named `Link` was imported, whatever its local name. */
  importsLink: boolean;
  /** Names to import from "next/navigation", in first-seen order, without repeats. */
  navigationNames: string[];
  /** Every named import of the router, in order. */
  named: NamedImport[];
}

/**
 * Reads every import from React Router's modules (ROUTER_MODULES) by imported name
 * (not the local alias), maps the hooks through `hookReplacements`, and removes the declarations.
 * With `converted`, only the named imports it lists go: the others (`useOutletContext`, types...)
 * stay imported, since their uses are left as written.
 */
export function takeReactRouterImports(
  j: JSCodeshift,
  root: Collection,
  hookReplacements: Record<string, string[]>,
  converted?: readonly string[],
): RouterImports {
  const found: RouterImports = { importsLink: false, navigationNames: [], named: [] };
  findAll(root, j.ImportDeclaration)
    .filter((path) => isRouterModule(path.node.source.value))
    .forEach((path) => {
      for (const entry of namedImportsOf(path.node)) {
        const name = entry.imported;
        found.named.push(entry);
        if (name === 'Link') found.importsLink = true;
        for (const replacement of Object.hasOwn(hookReplacements, name) ? hookReplacements[name] : []) {
          if (!found.navigationNames.includes(replacement)) found.navigationNames.push(replacement);
        }
      }
      const kept = (path.node.specifiers ?? []).filter(
        (specifier) => converted && !(specifier.type === 'ImportSpecifier' && converted.includes(importedName(specifier))),
      );
      if (kept.length > 0) path.node.specifiers = kept;
      else path.prune();
    });
  return found;
}

/** The local names under which `name` was imported. */
export function localNamesOf(imports: RouterImports, name: string): string[] {
  return imports.named.filter((entry) => entry.imported === name).map((entry) => entry.local);
}

/** The named imports of one import declaration, in order (a default or namespace import is none). */
export function namedImportsOf(declaration: { specifiers?: ReadonlyArray<{ type: string; imported?: unknown; local?: unknown }> | null }): NamedImport[] {
  const named: NamedImport[] = [];
  for (const specifier of declaration.specifiers ?? []) {
    if (specifier.type !== 'ImportSpecifier') continue;
    const imported = importedName(specifier);
    named.push({ imported, local: (specifier.local as { name?: string } | null | undefined)?.name ?? imported });
  }
  return named;
}

function importedName(specifier: { imported?: unknown }): string {
  const imported = specifier.imported as { name?: string; value?: string } | undefined;
  return imported?.name ?? imported?.value ?? '';
}
