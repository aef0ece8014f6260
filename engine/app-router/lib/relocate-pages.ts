import type { AppModule } from '../types.js';

const PAGES = /^(?:\.\/|@\/|src\/)pages\//;

/**
 * App.tsx as if it imported each renamed page from its new place in src/components (`./pages/Home`
 * becomes `@/components/HomePage`), with the page texts keyed the same way.
 */
export function relocatePages(
  app: AppModule,
  moduleTexts: ReadonlyMap<string, string>,
  renamed: ReadonlyMap<string, string>,
): { app: AppModule; moduleTexts: ReadonlyMap<string, string> } {
  if (renamed.size === 0) return { app, moduleTexts };
  const relocate = (source: string) => {
    const moved = PAGES.test(source) ? renamed.get(source.replace(PAGES, '')) : undefined;
    return moved === undefined ? source : `@/components/${moved}`;
  };
  const imports = new Map([...app.imports].map(([name, binding]) => [name, { ...binding, source: relocate(binding.source) }]));
  const texts = new Map([...moduleTexts].map(([source, text]) => [relocate(source), text]));
  return { app: { ...app, imports }, moduleTexts: texts };
}
