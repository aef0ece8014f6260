import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import { moduleSpecifiers } from './module-specifiers.js';
import { readRegularFile } from '../../kernel/read-regular-file.js';


/** The package a bare specifier names ("@scope/name/sub" → "@scope/name"); undefined for paths, aliases and builtins. */
export function packageOfSpecifier(specifier: string): string | undefined {
  if (/^(?:\.|\/|node:|@\/|~\/|#)/.test(specifier)) return undefined;
  const parts = specifier.split('/');
  if (specifier.startsWith('@')) return parts.length >= 2 ? `${parts[0]}/${parts[1]}` : undefined;
  return parts[0];
}

/** Every package that the script sources below `src` of `folder`, and its root-level scripts (test-runner and tool configs), import. */
export async function importedPackages(folder: string): Promise<Set<string>> {
  const found = new Set<string>();
  const files = await glob(['src/**/*.{ts,tsx,js,jsx,mjs,cjs,mts,cts}', '*.{ts,js,mjs,cjs,mts,cts}'], {
    cwd: folder,
    ignore: ['**/node_modules/**', '**/*.d.ts'],
  });
  const perFile = await inParallel(files, FILES_AT_ONCE, async (relative) => {
    const text = await readRegularFile(path.join(folder, relative), 'utf8').catch(() => '');
    return moduleSpecifiers(text).map(({ specifier }) => packageOfSpecifier(specifier));
  });
  // Added in the listing's order, as one read after another would.
  for (const name of perFile.flat()) if (name) found.add(name);
  return found;
}
