import path from 'node:path';

const PAGES = 'src/pages/';
const COMPONENTS = 'src/components/';

/** A file's module path, as imports name it: without its extension. */
export const modulePath = (file: string) => file.slice(0, file.length - path.extname(file).length);

/**
 * Where each file of src/pages goes when the pages move into src/components, both relative to the
 * project: the same place, or, where that would replace or shadow a file already there (a
 * component `Home.tsx` beside a page `Home.tsx`), the same name with "Page" added. No file is lost.
 */
export function planPageMoves(projectFiles: readonly string[]): Map<string, string> {
  const taken = new Set(projectFiles.filter((file) => file.startsWith(COMPONENTS)).map(modulePath));
  const moves = new Map<string, string>();
  for (const file of projectFiles.filter((entry) => entry.startsWith(PAGES)).sort()) {
    const wanted = COMPONENTS + file.slice(PAGES.length);
    let destination = wanted;
    for (let attempt = 1; taken.has(modulePath(destination)); attempt++) {
      const extension = path.extname(wanted);
      destination = `${modulePath(wanted)}Page${attempt === 1 ? '' : attempt}${extension}`;
    }
    taken.add(modulePath(destination));
    moves.set(file, destination);
  }
  return moves;
}

/** The renamed pages as module paths, from below src/pages to below src/components: `Home` → `HomePage`. */
export function renamedPageModules(moves: ReadonlyMap<string, string>): Map<string, string> {
  const renamed = new Map<string, string>();
  for (const [from, to] of moves) {
    const before = modulePath(from.slice(PAGES.length));
    const after = modulePath(to.slice(COMPONENTS.length));
    if (before !== after) renamed.set(before, after);
  }
  return renamed;
}
