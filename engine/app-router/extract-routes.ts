import type { RouteEntry } from './types.js';

type RouteForm = NonNullable<RouteEntry['type']>;

// The three ways a route names its page; every `[^>]` and `\s` also crosses line breaks,
// so a tag may span several lines. The `d` flag gives the element's position for its attributes.
const ROUTE_FORMS: ReadonlyArray<{ type: RouteForm; pattern: RegExp }> = [
  { type: 'element', pattern: /<Route[^>]*path=["']([^"']+)["'][^>]*element=\{<([^/>]+)[^}]*\}[^>]*>/dg },
  { type: 'component', pattern: /<Route[^>]*path=["']([^"']+)["'][^>]*component=\{([^}]+)\}[^>]*>/dg },
  { type: 'children', pattern: /<Route[^>]*path=["']([^"']+)["'][^>]*>\s*<([^/>]+)[^>]*\/>\s*<\/Route>/dg },
];

// `const Name = () => {` whose body, up to its first `}`, reads route params and then navigates away.
const REDIRECT_WRAPPER = /const\s+(\w+)\s*=\s*\(\)\s*=>\s*\{\s*[^}]*useParams[^}]*Navigate[^}]*\}/g;
const LAYOUT_ROUTE = /<Route\s+element=\{<(\w*Layout\w*)[^}]*\}[^>]*>/;
// A `to` attribute given as a plain string, quoted or as a braced string literal.
const NAVIGATE_TARGET = /(?:^|\s)to=(?:"([^"]*)"|'([^']*)'|\{\s*"([^"]*)"\s*\}|\{\s*'([^']*)'\s*\})/;

const LEGACY_ROUTE = /<Route[^>]*(?:element|component)=\{[^}]+\}[^>]*>/g;
const LEGACY_PATH = /path=["']([^"']+)["']/;
const LEGACY_ELEMENT = /element=\{<([^/>]+)/;
const LEGACY_COMPONENT = /component=\{([^}]+)\}/;
const LEGACY_LAYOUT_ROUTE = /<Route\s+element=\{<Layout\s*\/>\}[^>]*>/;

/** Reads the routes of src/App.tsx: element routes, then component routes, then single-child routes. */
export function extractRoutesEnhanced(appText: string): RouteEntry[] {
  const routes: RouteEntry[] = [];
  for (const { type, pattern } of ROUTE_FORMS) {
    for (const match of appText.matchAll(pattern)) {
      if (!match[1] || !match[2]) continue;
      routes.push(routeFromMatch(match, type));
    }
  }
  markRedirectWrappers(appText, routes);
  markLayout(appText, routes);
  return routes;
}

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

function routeFromMatch(match: RegExpExecArray | RegExpMatchArray, type: RouteForm): RouteEntry {
  const path = match[1].trim();
  if (type === 'component') return { path, component: match[2].trim(), type };
  const route: RouteEntry = { path, component: tagName(match[2]), type };
  if (route.component === 'Navigate') {
    route.isRedirect = true;
    const elementStart = match.indices![2][0] - match.index!;
    const target = navigateTarget(match[0].slice(elementStart));
    if (target) route.redirectTo = target;
  }
  return route;
}

// An element with attributes (`Navigate to="`, `Suspense fallback={`) stands for its tag name alone.
function tagName(elementText: string): string {
  return elementText.trim().split(/\s/)[0];
}

function navigateTarget(elementText: string): string | undefined {
  const match = NAVIGATE_TARGET.exec(elementText);
  return match?.slice(1).find((value) => value !== undefined) || undefined;
}

function markRedirectWrappers(appText: string, routes: RouteEntry[]): void {
  for (const [, name] of appText.matchAll(REDIRECT_WRAPPER)) {
    for (const route of routes) if (route.component === name) route.isRedirect = true;
  }
}

function markLayout(appText: string, routes: RouteEntry[]): void {
  const layout = LAYOUT_ROUTE.exec(appText);
  if (!layout) return;
  for (const route of routes) {
    if (route.path === '*' || route.isRedirect) continue;
    route.hasLayout = true;
    route.layoutComponent = layout[1];
  }
}
