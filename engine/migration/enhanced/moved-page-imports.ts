import path from 'node:path';
import { moduleSpecifiers } from '../lib/module-specifiers.js';
import { modulePath } from './page-moves.js';

const EXTENSIONS = ['.tsx', '.ts', '.jsx', '.js', '.mts', '.cts', '.mjs', '.cjs'];

/**
 * The imports that name a page by where it was: the pages moved from src/pages into
 * src/components, so every module that imports one (used or not) follows it, by the same kind of
 * path it used (relative, `@/`, or Vite's `/src/`). A page that moved imports its neighbours by
 * their new places too. Gives, per importing file of the source project, old specifier → new.
 */
export function planMovedPageImports(
  files: readonly string[],
  sources: ReadonlyArray<{ file: string; text: string }>,
  moves: ReadonlyMap<string, string>,
): Map<string, Map<string, string>> {
  const rewrites = new Map<string, Map<string, string>>();
  if (moves.size === 0) return rewrites;
  const known = new Set(files);
  const targetOf = (file: string) => moves.get(file) ?? file;
  for (const { file, text } of sources) {
    for (const { specifier } of moduleSpecifiers(text)) {
      const form = specifierForm(specifier);
      if (!form) continue;
      const base = form.base(file);
      const imported = [base, ...EXTENSIONS.map((ext) => base + ext)].find((candidate) => known.has(candidate));
      const index = imported ? undefined : EXTENSIONS.map((ext) => `${base}/index${ext}`).find((candidate) => known.has(candidate));
      const found = imported ?? index;
      if (!found || (!moves.has(found) && !moves.has(file))) continue;
      const moved = targetOf(found);
      const module = index ? path.posix.dirname(moved) : imported === base ? moved : modulePath(moved);
      // A page that moved beside the module it imports may still name it as it did.
      if (form.base(targetOf(file)) === module) continue;
      const renamed = form.write(targetOf(file), module);
      if (renamed === specifier) continue;
      const map = rewrites.get(file) ?? new Map<string, string>();
      map.set(specifier, renamed);
      rewrites.set(file, map);
    }
  }
  return rewrites;
}

interface SpecifierForm {
  /** The project path the specifier names, from the importing file. */
  base(importer: string): string;
  /** The same kind of specifier for `module`, from the importing file's new place. */
  write(importer: string, module: string): string;
}

function specifierForm(specifier: string): SpecifierForm | undefined {
  if (specifier.startsWith('./') || specifier.startsWith('../')) {
    return {
      base: (importer) => path.posix.normalize(path.posix.join(path.posix.dirname(importer), specifier)),
      write: (importer, module) => {
        const relative = path.posix.relative(path.posix.dirname(importer), module);
        return relative.startsWith('.') ? relative : `./${relative}`;
      },
    };
  }
  // `@/` names src/ in the migrated project, as it did in the app when it imported a page with it.
  if (specifier.startsWith('@/')) return { base: () => `src/${specifier.slice(2)}`, write: (_, module) => `@/${module.slice('src/'.length)}` };
  if (specifier.startsWith('/src/')) return { base: () => specifier.slice(1), write: (_, module) => `/${module}` };
  return undefined;
}
