import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { findChecklistEntries } from '../enhanced/manual-checklist.js';

/** A source snippet and the entries it gives, as `kind:line`, or `kind:line:name` for a router export listed by name. */
const CASES: Array<{ name: string; file?: string; text: string; expected: string[] }> = [
  {
    name: 'router hooks without a counterpart, from either router module, where they are used',
    text: [
      "import { useLoaderData, useOutletContext as useCtx } from 'react-router-dom';",
      "import { useBlocker, useMatches, useNavigation, useActionData, useFetcher, useSubmit } from 'react-router';",
      'export function Page() {',
      '  const data = useLoaderData(); const ctx = useCtx();',
      '  useBlocker(true); useMatches(); useNavigation();',
      '  const result = useActionData();',
      '  const fetcher = useFetcher(); const submit = useSubmit();',
      '}',
    ].join('\n'),
    expected: [
      'loader-data:4',
      'blocker:5',
      'matches:5',
      'navigation:5',
      'action-data:6',
      'fetcher:7',
      'submit:7',
    ],
  },
  {
    name: 'any router export the migration does not convert, by name; useMatch (compat) and types are left',
    text: [
      "import { useMatch, useRouteError, matchPath, type RouteObject, BrowserRouter, Outlet } from 'react-router';",
      "import type { LoaderFunctionArgs } from 'react-router';",
      'export const routes: RouteObject[] = []; export type Args = LoaderFunctionArgs;',
      'export function Crumb() {',
      "  const onTeam = useMatch('/teams/:id');",
      '  const error = useRouteError();',
      "  return matchPath('/a', '/a') ? <BrowserRouter><Outlet /></BrowserRouter> : null;",
      '}',
    ].join('\n'),
    expected: ['router-other:6:useRouteError', 'router-other:7:matchPath'],
  },
  {
    name: 'a file whose only unconverted router import is useRouteError is still read',
    text: "import { Link, useRouteError } from 'react-router-dom';\nexport const E = () => <Link to=\"/\">{String(useRouteError())}</Link>;",
    expected: ['router-other:2:useRouteError'],
  },
  {
    name: 'the same names from another module, in comments or as properties, are not the router',
    text: [
      "import { useNavigation } from '@react-navigation/native';",
      "import { Form } from '@/components/ui/form';",
      '// useLoaderData() and <ScrollRestoration /> are gone',
      'const x = { useLoaderData: 1 }; x.useLoaderData;',
      'export const A = () => <Form>{useNavigation()}</Form>;',
    ].join('\n'),
    expected: [],
  },
  {
    name: 'router components, data routers and a name imported but never used',
    file: 'src/main.tsx',
    text: [
      "import { Form, ScrollRestoration, Await, RouterProvider, createBrowserRouter, usePrompt } from 'react-router-dom';",
      "const router = createBrowserRouter([{ path: '/', element: <Home />, loader: homeLoader }]);",
      'export const App = () => (',
      '  <>',
      '    <Form method="post"><button /></Form>',
      '    <ScrollRestoration />',
      '    <Await resolve={p}>{(v) => v}</Await>',
      '    <RouterProvider router={router} />',
      '  </>',
      ');',
    ].join('\n'),
    expected: [
      'blocker:1',
      'data-router:2',
      'route-loader:2',
      'router-form:5',
      'scroll-restoration:6',
      'await:7',
      'data-router:8',
    ],
  },
  {
    name: 'a data router where the route pass reads it: only its loader is left; useRoutes is not read',
    file: 'src/App.tsx',
    text: [
      "import { RouterProvider, createBrowserRouter, useRoutes } from 'react-router-dom';",
      "const router = createBrowserRouter([{ path: '/', element: <Home />, loader: homeLoader }]);",
      'export default () => <RouterProvider router={router} />;',
      "export const Other = () => useRoutes([{ path: '/a', element: <A /> }]);",
    ].join('\n'),
    expected: ['route-loader:2', 'route-hook:4'],
  },
  {
    name: 'a namespace import and a loader or action on <Route> or a route object in another file',
    text: [
      "import * as RR from 'react-router';",
      'export const data = RR.useLoaderData();',
      'export const el = <RR.Routes><Route path="/a" element={<A />} action={save} /></RR.Routes>;',
      'export const routes = [{ index: true, Component: Home, loader() { return 1; } }];',
      "export const reducer = { type: 'add', action: 1 };",
    ].join('\n'),
    expected: ['loader-data:2', 'route-loader:4'],
  },
  {
    name: 'React Router 8 outside the route pass: RouterProvider from react-router/dom, the data router from react-router',
    file: 'src/components/Shell.tsx',
    text: [
      "import { RouterProvider } from 'react-router/dom';",
      "import { createBrowserRouter } from 'react-router';",
      "const router = createBrowserRouter([{ path: '/', element: <Home />, loader: homeLoader }]);",
      'export const Shell = () => <RouterProvider router={router} />;',
    ].join('\n'),
    expected: ['data-router:3', 'route-loader:3', 'data-router:4'],
  },
  {
    name: 'state handed to a navigation and read from the location',
    text: [
      "import { useNavigate, useLocation, Link } from 'react-router-dom';",
      'export function Page() {',
      '  const navigate = useNavigate(); const location = useLocation();',
      "  const { state, pathname } = useLocation();",
      "  navigate('/done', { state: { id: 1 } }); navigate('/plain', { replace: true });",
      '  const from = location.state?.from ?? useLocation().state;',
      '  return <Link to="/a" state={{ from: 1 }}>a</Link>;',
      '}',
      'export const notRouter = window.history.state;',
    ].join('\n'),
    expected: ['location-state:4', 'navigation-state:5', 'location-state:6', 'navigation-state:7'],
  },
  {
    name: 'a Helmet title that changes with the data; a fixed one is converted',
    text: [
      "import { Helmet } from 'react-helmet-async';",
      'export const A = ({ name }) => (',
      '  <Helmet><title>{`${name} | Shop`}</title></Helmet>',
      ');',
      'export const B = () => <Helmet><title>Shop</title><title>{"Shop"}</title></Helmet>;',
      'export const C = ({ t }) => <Helmet title={t} />;',
      'export const D = ({ t }) => <title>{t}</title>;',
    ].join('\n'),
    expected: ['dynamic-title:3', 'dynamic-title:6'],
  },
  {
    name: 'Vite-only imports, import.meta.glob and import.meta.hot',
    file: 'src/lib/vite.ts',
    text: [
      "import { registerSW } from 'virtual:pwa-register';",
      "import logo from './logo.svg?url';",
      "import text from './notes.md?raw';",
      "import Worker from './work.ts?worker&inline';",
      "const lazy = import('./big.css?inline');",
      "const pages = import.meta.glob('./pages/*.tsx');",
      'if (import.meta.hot) import.meta.hot.accept();',
      "import plain from './logo.svg';",
      'const env = import.meta.env.VITE_API;',
    ].join('\n'),
    expected: [
      'virtual-module:1',
      'url-import:2',
      'raw-import:3',
      'worker-import:4',
      'inline-import:4',
      'inline-import:5',
      'import-glob:6',
      'hot-module:7',
    ],
  },
  {
    name: 'a file the parser rejects still gives its text hits',
    text: "import { useLoaderData } from 'react-router';\nimport.meta.hot;\nexport const = ;",
    expected: ['hot-module:2'],
  },
];

describe('manual checklist: what one source file leaves by hand', () => {
  for (const c of CASES) {
    test(c.name, () => {
      const file = c.file ?? 'src/pages/Page.tsx';
      const entries = findChecklistEntries(c.text, file);
      assert.deepEqual(
        entries.map(({ kind, line, name }) => [kind, line, name].filter((part) => part !== undefined).join(':')),
        c.expected,
      );
      assert.ok(entries.every((entry) => entry.file === file));
    });
  }
});
