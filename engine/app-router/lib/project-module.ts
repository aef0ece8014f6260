const PAGES = /^(?:\.\/|@\/|src\/)pages(?=\/|$)/;

/** Whether an import of src/App.tsx names a module of the project rather than a package. */
export function isProjectModule(source: string): boolean {
  return source.startsWith('./') || source.startsWith('../') || source.startsWith('@/') || source.startsWith('src/');
}

/**
 * Where a module imported by src/App.tsx lives in the migrated project, through the "@/" alias:
 * src/pages moved into src/components (`./pages/admin/X` gives `@/components/admin/X`), any other
 * `./x` gives `@/x`. Packages stay as they are.
 */
export function targetModule(source: string): string {
  if (PAGES.test(source)) return source.replace(PAGES, '@/components');
  if (source.startsWith('./')) return `@/${source.slice(2)}`;
  if (source.startsWith('src/')) return `@/${source.slice(4)}`;
  return source;
}

/** The file candidates of a module of src/App.tsx in the source project, relative to src/. */
export function sourceCandidates(source: string): string[] {
  let relative: string;
  if (source.startsWith('./')) relative = source.slice(2);
  else if (source.startsWith('@/')) relative = source.slice(2);
  else if (source.startsWith('src/')) relative = source.slice(4);
  else return [];
  const extensions = ['.tsx', '.ts', '.jsx', '.js'];
  return [relative, ...extensions.map((ext) => relative + ext), ...extensions.map((ext) => `${relative}/index${ext}`)];
}
