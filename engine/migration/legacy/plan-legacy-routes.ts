import path from 'node:path';
import { isInsideFolder } from './is-inside-folder.js';
import { pageComponentName } from '../../app-router/lib/page-names.js';
import { joinLines } from '../../app-router/templates.js';
import {
  LEGACY_ERROR_LINES,
  LEGACY_LOADING_LINES,
  LEGACY_NOT_FOUND_COMPONENT_LINES,
  LEGACY_NOT_FOUND_PAGE_LINES,
  legacyPageLines,
} from './texts.js';
import type { PlannedFile, RouteEntry } from '../../app-router/types.js';

/** The older page tree: the folders to make first, then the files, paths relative to the project. */
export interface LegacyRouteTree {
  folders: string[];
  files: PlannedFile[];
}

const APP_DIR = 'src/app';
const COMPONENTS_DIR = 'src/components';

/** The older page tree: bare re-exports, lower-cased folders, loading and error files per dynamic route. */
export function planLegacyRoutes(routes: readonly RouteEntry[]): LegacyRouteTree {
  // Both folders come first: when one cannot be made, the project's own NotFound component stays untouched.
  const folders = [APP_DIR, COMPONENTS_DIR];
  const files: PlannedFile[] = [
    { path: `${COMPONENTS_DIR}/NotFound.tsx`, text: joinLines(LEGACY_NOT_FOUND_COMPONENT_LINES) },
    { path: `${APP_DIR}/not-found.tsx`, text: joinLines(LEGACY_NOT_FOUND_PAGE_LINES) },
  ];
  for (const route of routes) {
    if (!route.path || route.path === '*') continue;
    const routeDir = path.posix.join(APP_DIR, legacyRouteFolder(route.path));
    if (!isInsideFolder(APP_DIR, routeDir)) continue;
    const component = pageComponentName(route.component);
    files.push({ path: `${routeDir}/page.tsx`, text: joinLines(legacyPageLines(component)) });
    if (route.path.includes(':')) {
      files.push({ path: `${routeDir}/loading.tsx`, text: joinLines(LEGACY_LOADING_LINES) });
      files.push({ path: `${routeDir}/error.tsx`, text: joinLines(LEGACY_ERROR_LINES) });
    }
  }
  return { folders, files };
}

/** The older folder rule: letter-only parameter names, everything lower-cased. */
export function legacyRouteFolder(routePath: string): string {
  return routePath
    .replace(/^\//, '')
    .replace(/:([a-zA-Z]+)/g, '[$1]')
    .toLowerCase();
}
