import fs from 'fs-extra';
import path from 'node:path';
import { isInsideFolder } from './lib/is-inside-folder.js';
import { writeGeneratedFile } from './lib/write-generated-file.js';
import {
  LEGACY_ERROR_LINES,
  LEGACY_LOADING_LINES,
  LEGACY_NOT_FOUND_COMPONENT_LINES,
  LEGACY_NOT_FOUND_PAGE_LINES,
  joinLines,
  legacyPageLines,
} from './templates.js';
import type { RouteEntry } from './types.js';

// Words that cannot name an imported binding (eval and arguments only in strict code, which modules are).
const RESERVED_WORDS = new Set(
  ('await break case catch class const continue debugger default delete do else enum export extends false finally ' +
    'for function if implements import in instanceof interface let new null package private protected public return ' +
    'static super switch this throw true try typeof var void while with yield arguments eval').split(' '),
);

/** Where the older page tree goes: the run's file layer, or straight to the disk without one. */
export interface TreeWriter {
  createFolder(folder: string): Promise<void>;
  write(file: string, text: string): Promise<void>;
}

const DISK_WRITER: TreeWriter = {
  createFolder: (folder) => fs.ensureDir(folder),
  write: (file, text) => writeGeneratedFile(file, text),
};

/** The older page tree: bare re-exports, lower-cased folders, loading and error files per dynamic route. */
export async function createNextAppStructure(
  targetDir: string,
  routes: RouteEntry[],
  writer: TreeWriter = DISK_WRITER,
): Promise<void> {
  const appDir = path.join(targetDir, 'src', 'app');
  const componentsDir = path.join(targetDir, 'src', 'components');
  const writeGeneratedFile = (file: string, text: string) => writer.write(file, text);
  // Both folders first: when one cannot be made, the project's own NotFound component stays untouched.
  await writer.createFolder(appDir);
  await writer.createFolder(componentsDir);
  await writeGeneratedFile(path.join(componentsDir, 'NotFound.tsx'), joinLines(LEGACY_NOT_FOUND_COMPONENT_LINES));
  await writeGeneratedFile(path.join(appDir, 'not-found.tsx'), joinLines(LEGACY_NOT_FOUND_PAGE_LINES));
  for (const route of routes) {
    if (!route.path || route.path === '*') continue;
    const routeDir = path.join(appDir, legacyRouteFolder(route.path));
    if (!isInsideFolder(appDir, routeDir)) continue;
    const component = pageComponentName(route.component);
    await writeGeneratedFile(path.join(routeDir, 'page.tsx'), joinLines(legacyPageLines(component)));
    if (route.path.includes(':')) {
      await writeGeneratedFile(path.join(routeDir, 'loading.tsx'), joinLines(LEGACY_LOADING_LINES));
      await writeGeneratedFile(path.join(routeDir, 'error.tsx'), joinLines(LEGACY_ERROR_LINES));
    }
  }
}

/** The older folder rule: letter-only parameter names, everything lower-cased. */
export function legacyRouteFolder(routePath: string): string {
  return routePath
    .replace(/^\//, '')
    .replace(/:([a-zA-Z]+)/g, '[$1]')
    .toLowerCase();
}

/** "/about-us" gives "About Us", "/blog/:slug/comments" gives "Blog - Comments". */
export function pageTitle(routePath: string): string {
  if (routePath === '' || routePath === '/') return 'Home';
  const segments = routePath
    .replace(/^\//, '')
    .replace(/\/:\w+/g, '')
    .replaceAll('/*', '')
    .split('/');
  return segments.map((segment) => segment.split('-').map(capitalize).join(' ')).join(' - ');
}

/**
 * The page component as an identifier the generated import can bind: characters that cannot stand
 * in an identifier are dropped, and "Page" takes the place of nothing or of a reserved word.
 */
export function pageComponentName(component: string): string {
  const identifier = component
    .trim()
    .replace(/[^\p{ID_Continue}$\u200c\u200d]/gu, '')
    .replace(/^[^\p{ID_Start}$_]+/u, '');
  return identifier && !RESERVED_WORDS.has(identifier) ? identifier : 'Page';
}

function capitalize(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}
