import { ROUTER_COMPAT_NAMES, ROUTER_COMPAT_TYPE_NAMES } from '../templates.js';

// React Router's vocabulary, in one place for the codemods, the route reader and the checklist.

/**
 * React Router's modules: "react-router-dom" (v6 and v7), "react-router" (v7 and v8 ship everything
 * there) and "react-router/dom", where v8, which has no react-router-dom, keeps RouterProvider.
 */
export const ROUTER_MODULES: readonly string[] = ['react-router-dom', 'react-router', 'react-router/dom'];

export function isRouterModule(source: unknown): boolean {
  return typeof source === 'string' && ROUTER_MODULES.includes(source);
}

/** The router hooks the router codemod turns into next/navigation's. */
export const NAVIGATION_HOOKS = ['useNavigate', 'useParams', 'useLocation', 'useSearchParams'] as const;
export type NavigationHook = (typeof NAVIGATION_HOOKS)[number];

export function isNavigationHook(name: string): name is NavigationHook {
  return (NAVIGATION_HOOKS as readonly string[]).includes(name);
}

/** Every router export the router codemod rewrites each use of; any other import of the router stays. */
export const CODEMOD_ROUTER_NAMES: readonly string[] = [...NAVIGATION_HOOKS, 'Link', 'Outlet', ...ROUTER_COMPAT_NAMES, ...ROUTER_COMPAT_TYPE_NAMES];

/** The router components the route pass reads and replaces with src/app. */
export const ROUTE_PASS_NAMES: readonly string[] = ['BrowserRouter', 'HashRouter', 'MemoryRouter', 'Router', 'Routes', 'Route'];

/** Calls that make a data router from route objects. */
export const ROUTER_FACTORIES: readonly string[] = ['createBrowserRouter', 'createHashRouter', 'createMemoryRouter'];

/** Calls that turn `<Route>` elements into route objects. */
export const ROUTE_ELEMENT_FACTORIES: readonly string[] = ['createRoutesFromElements', 'createRoutesFromChildren'];
