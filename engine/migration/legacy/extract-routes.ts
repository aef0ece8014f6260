import type { RouteEntry } from '../../app-router/types.js';

const LEGACY_ROUTE = /<Route[^>]*(?:element|component)=\{[^}]+\}[^>]*>/g;
const LEGACY_PATH = /path=["']([^"']+)["']/;
const LEGACY_ELEMENT = /element=\{<([^/>]+)/;
const LEGACY_COMPONENT = /component=\{([^}]+)\}/;
const LEGACY_LAYOUT_ROUTE = /<Route\s+element=\{<Layout\s*\/>\}[^>]*>/;

/** The older reading of src/App.tsx: one pattern, attributes in any order, routes without a path kept. */
export function extractRoutes(appText: string): RouteEntry[] {
  const routes: RouteEntry[] = [];
  for (const [tag] of appText.matchAll(LEGACY_ROUTE)) {
    const path = LEGACY_PATH.exec(tag)?.[1] ?? '';
    const element = LEGACY_ELEMENT.exec(tag);
    const component = element ? tagName(element[1]) : (LEGACY_COMPONENT.exec(tag)?.[1].trim() ?? '');
    if (path || component) routes.push({ path, component });
  }
  if (LEGACY_LAYOUT_ROUTE.test(appText)) {
    for (const route of routes) if (route.path !== '*') route.hasLayout = true;
  }
  return routes;
}

// An element with attributes (`Navigate to="`, `Suspense fallback={`) stands for its tag name alone.
function tagName(elementText: string): string {
  return elementText.trim().split(/\s/)[0];
}
