import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { writeTree } from '../../../test/support/tree.js';
import { discoverRoutes, type EntryEffects } from '../discover/index.js';
import { planAppTree, readAppModule } from '../index.js';
import { readAppCompilerOptions } from '../../migration/tsconfig.js';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vandrel-discover-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

const HTML = '<!doctype html><html><head><title>T</title></head><body><div id="root"></div><script type="module" src="/src/main.tsx"></script></body></html>';
const RENDER = (element: string) =>
  `import { createRoot } from 'react-dom/client';\ncreateRoot(document.getElementById('root')!).render(${element});\n`;

interface Case {
  name: string;
  files: Record<string, string>;
  /** Route listing: "url → component". */
  routes: string[];
  /** Lines the named planned file must hold (providers, client-only…). */
  lines?: Record<string, string[]>;
  /** What the entry imports for its effect. */
  effects?: EntryEffects;
  /** Texts the named planned file must not hold. */
  absent?: Record<string, string[]>;
  /** Route declarations left by hand: "file:line". */
  notes?: string[];
}

const cases: Case[] = [
  {
    name: 'a data router in src/router/index.tsx, given to <RouterProvider> in main.tsx inside providers',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { RouterProvider } from 'react-router-dom';
import { ThemeProvider } from './theme';
import { router } from './router';
import 'bootstrap/dist/css/bootstrap.min.css';
import './styles/app.scss';
import './index.css';
import './i18n';
${RENDER('<ThemeProvider><RouterProvider router={router} /></ThemeProvider>')}`,
      'src/theme.tsx': 'export function ThemeProvider({ children }: { children: React.ReactNode }) { return <>{children}</>; }\n',
      'src/router/index.tsx': `import { createBrowserRouter } from 'react-router-dom';
import Shell from '../layouts/Shell';
import Home from '../pages/Home';
import { About } from '../pages/About';
import Oops from '../pages/Oops';
export const router = createBrowserRouter([
  {
    path: '/',
    element: <Shell />,
    errorElement: <Oops />,
    children: [
      { index: true, element: <Home /> },
      { path: 'about', Component: About },
      { path: 'reports', lazy: () => import('../pages/Reports') },
    ],
  },
]);
`,
    },
    routes: ['/ → Home (with layout)', '/about → About (with layout)', '/reports → Reports (with layout)'],
    effects: {
      stylesheets: ['bootstrap/dist/css/bootstrap.min.css', '@/styles/app.scss'],
      imports: [{ at: 'src/main.tsx:7', specifier: './i18n' }],
    },
    lines: {
      'src/app/(shell)/error.tsx': ["'use client';", '  return <OopsRoute />;'],
      'src/app/providers.tsx': ["import { ThemeProvider } from '@/theme';", '    <ThemeProvider>{children}</ThemeProvider>'],
      'src/app/client-only.tsx': [
        "const Shell = dynamic(() => import('@/layouts/Shell'), { ssr: false });",
        "const Reports = dynamic(() => import('@/components/Reports').then((m) => m.Component), { ssr: false });",
      ],
    },
  },
  {
    name: 'useRoutes over lists spread from two modules, one mapped through a guard, paths from constants, an enum and a template',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { BrowserRouter } from 'react-router';
import App from './App';
${RENDER('<BrowserRouter><App /></BrowserRouter>')}`,
      'src/App.tsx': `import { useRoutes } from 'react-router';
import { routes } from './routes';
export default function App() {
  const all = [...routes];
  const element = useRoutes(all);
  return <main>{element}</main>;
}
`,
      'src/paths.ts': `export const PATHS = { HOME: '/', ORDERS: '/orders' } as const;
export enum Account { Profile = 'profile' }
`,
      'src/routes/index.tsx': `import { publicRoutes } from './public';
import { memberRoutes } from './member';
import Guard from '../Guard';
export const routes = [...publicRoutes, ...memberRoutes.map((route) => ({ ...route, element: <Guard>{route.element}</Guard> }))];
`,
      'src/routes/public.tsx': `import { PATHS } from '../paths';
import Home from '../pages/Home';
export const publicRoutes = [{ path: PATHS.HOME, element: <Home /> }];
`,
      'src/routes/member.tsx': `import { lazy } from 'react';
import { PATHS, Account } from '../paths';
const Orders = lazy(() => import('../pages/Orders'));
import Profile from '../pages/Profile';
import { pathFor } from '../paths';
export const memberRoutes = [
  { path: \`\${PATHS.ORDERS}/:orderId\`, element: <Orders /> },
  { path: '/' + Account.Profile, element: <Profile /> },
  { path: pathFor('history'), element: <Profile /> },
];
`,
    },
    routes: ['/ → Home', '/orders/:orderId → Orders', '/profile → Profile'],
    lines: {
      'src/app/client-only.tsx': ['    <Guard>{<Orders />}</Guard>', "const Orders = dynamic(() => import('@/components/Orders'), { ssr: false });"],
      'src/app/providers.tsx': ['  const element = <>{children}</>;', '  return <main>{element}</main>;'],
    },
    absent: { 'src/app/providers.tsx': ['routes', 'const all'] },
    notes: ['src/routes/member.tsx:9'],
  },
  {
    name: 'the app mounted under one /* route in main.tsx, its <Routes> in a component of another module',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { BrowserRouter, Routes, Route } from 'react-router-dom';
import App from './App';
${RENDER('<BrowserRouter><Routes><Route path="/*" element={<App />} /></Routes></BrowserRouter>')}`,
      'src/App.tsx': `import AppRoutes from './AppRoutes';
export default function App() {
  return (
    <div>
      <header>Site</header>
      <AppRoutes />
    </div>
  );
}
`,
      'src/AppRoutes.tsx': `import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
import Guide from './pages/Guide';
import Account from './pages/Account';
import Settings from './pages/Settings';
export default function AppRoutes() {
  return (
    <Routes>
      <Route index element={<Home />} />
      <Route path="guides/:slug" element={<Guide />} />
      <Route path="account" element={<Account />}>
        <Route path="settings" element={<Settings />} />
      </Route>
      <Route path="admin/*" element={<AdminArea />} />
    </Routes>
  );
}
import AdminArea from './AdminArea';
`,
      'src/AdminArea.tsx': `import { Routes, Route } from 'react-router-dom';
import Dash from './pages/Dash';
const Users = () => <p>users</p>;
export default function AdminArea() {
  return (
    <section>
      <nav>Admin</nav>
      <Routes>
        <Route index element={<Dash />} />
        <Route path="users" element={<Users />} />
      </Routes>
    </section>
  );
}
`,
    },
    routes: [
      '/ → Home',
      '/guides/:slug → Guide',
      '/account/settings → Settings (with layout)',
      '/admin → Dash (with layout)',
      '/admin/users → Users (with layout)',
    ],
    lines: {
      'src/app/providers.tsx': ['      <header>Site</header>', '      {children}'],
      'src/app/client-only.tsx': [
        'function AdminAreaLayout({ children }: { children: React.ReactNode }) {',
        '      <>{children}</>',
        '    <AdminAreaLayout>{children}</AdminAreaLayout>',
      ],
    },
  },
  {
    name: 'a /* route beside others in main.tsx, the element rendered from a constant: the mounted app becomes their layout',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { BrowserRouter, Routes, Route } from 'react-router-dom';
import App from './App';
import About from './About';
const app = (
  <BrowserRouter>
    <Routes>
      <Route path="/*" element={<App />} />
      <Route path="/about" element={<About />} />
    </Routes>
  </BrowserRouter>
);
${RENDER('app')}`,
      'src/App.tsx': `import { Routes, Route } from 'react-router-dom';
import Home from './Home';
export default function App() {
  return <div><nav>Nav</nav><Routes><Route index element={<Home />} /></Routes></div>;
}
`,
    },
    routes: ['/ → Home (with layout)', '/about → About'],
    lines: { 'src/app/client-only.tsx': ['  return <div><nav>Nav</nav><>{children}</></div>;'] },
  },
  {
    name: 'a feature-sliced entry in src/app with aliases only vite.config declares, and CRLF line endings',
    files: {
      'index.html': HTML.replace('/src/main.tsx', '/src/app/main.tsx'),
      'vite.config.ts': `import path from 'node:path';
export default { resolve: { alias: { '@pages': '/src/pages', '@shared': path.resolve(__dirname, 'src/shared') } } };
`,
      'src/app/main.tsx': RENDER('<AppRouter />').replace("import", "import { AppRouter } from './router';\nimport").replace(/\n/g, '\r\n'),
      'src/app/router.tsx': `import { BrowserRouter, Routes, Route } from 'react-router-dom';\r
import { HomePage } from '@pages/home';\r
import { Card } from '@shared/ui';\r
export function AppRouter() {\r
  return (\r
    <BrowserRouter>\r
      <Routes>\r
        <Route path="/" element={<HomePage />} />\r
        <Route path="/card" element={<Card />} />\r
      </Routes>\r
    </BrowserRouter>\r
  );\r
}\r
`,
      'src/pages/home/index.ts': "export { HomePage } from './ui/HomePage';\n",
      'src/pages/home/ui/HomePage.tsx': 'export function HomePage() { return <p>home</p>; }\n',
      'src/shared/ui/index.ts': 'export function Card() { return <p>card</p>; }\n',
    },
    routes: ['/ → HomePage', '/card → Card'],
    lines: {
      'src/app/client-only.tsx': [
        "const HomePage = dynamic(() => import('@/components/home').then((m) => m.HomePage), { ssr: false });",
        "const Card = dynamic(() => import('@/shared/ui').then((m) => m.Card), { ssr: false });",
      ],
    },
  },
  {
    name: 'the <Routes> element in a constant of another module, rendered as {routes}, with feature modules adding theirs as constants',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { BrowserRouter } from 'react-router-dom';
import App from './App';
${RENDER('<BrowserRouter><App /></BrowserRouter>')}`,
      'src/App.tsx': `import { routes } from './routes';
export default function App() {
  return <main><h1>Shelf</h1>{routes}</main>;
}
`,
      'src/routes.tsx': `import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
import { bookRoutes } from './books/routes';
import { memberRoute } from './members/routes';
export const routes = (
  <Routes>
    <Route path="/" element={<Home />} />
    {bookRoutes}
    {memberRoute}
  </Routes>
);
`,
      'src/books/routes.tsx': `import { Route } from 'react-router-dom';
import Books from './Books';
import Book from './Book';
export const bookRoutes = (
  <>
    <Route path="/books" element={<Books />} />
    <Route path="/books/:id" element={<Book />} />
  </>
);
`,
      'src/members/routes.tsx': `import { Route } from 'react-router-dom';
import Members from './Members';
import Guard from './Guard';
import Settings from './Settings';
export const memberRoute = (
  <Route path="/members" element={<Members />}>
    <Route path="settings" element={<Guard page={Settings} />} />
    <Route path="settings/all" element={<Settings />} />
  </Route>
);
`,
      'src/pages/Home.tsx': 'export default function Home() { return <p>home</p>; }\n',
      'src/books/Books.tsx': 'export default function Books() { return <p>books</p>; }\n',
      'src/books/Book.tsx': 'export default function Book() { return <p>book</p>; }\n',
      'src/members/Members.tsx': "import { Outlet } from 'react-router-dom';\nexport default function Members() { return <section><Outlet /></section>; }\n",
      'src/members/Guard.tsx': 'export default function Guard({ page: Page }: { page: () => JSX.Element }) { return <Page />; }\n',
      'src/members/Settings.tsx': "const saved = localStorage.getItem('s');\nexport default function Settings() { return <p>{saved}</p>; }\n",
    },
    routes: ['/ → Home', '/books → Books', '/books/:id → Book', '/members/settings → Guard (with layout)', '/members/settings/all → Settings (with layout)'],
    lines: {
      'src/app/providers.tsx': ['  return <main><h1>Shelf</h1>{children}</main>;'],
      // Named as a value by one route and rendered by another: one declaration serves both.
      'src/app/client-only.tsx': ["const Settings = dynamic(() => import('@/members/Settings'), { ssr: false });", '    <Guard page={Settings} />'],
    },
    absent: { 'src/app/client-only.tsx': ["import Settings from '@/members/Settings';"] },
  },
  {
    // React Router 8 has no react-router-dom: RouterProvider comes from react-router/dom, the rest from
    // react-router; create-vite's template imports modules with their .tsx extension.
    name: 'a React Router 8 data router: RouterProvider from react-router/dom, modules imported as ./x.tsx',
    files: {
      'index.html': HTML,
      'src/main.tsx': `import { RouterProvider } from 'react-router/dom';
import { router } from './router.tsx';
${RENDER('<RouterProvider router={router} />')}`,
      'src/router.tsx': `import { createBrowserRouter } from 'react-router';
import Frame from './Frame.tsx';
import Home from './pages/Home.tsx';
export const router = createBrowserRouter([
  { path: '/', Component: Frame, children: [{ index: true, Component: Home }, { path: 'winds', lazy: () => import('./pages/Winds.tsx') }] },
]);
`,
      'src/Frame.tsx': "import { Outlet } from 'react-router';\nexport default function Frame() { return <main><Outlet /></main>; }\n",
      'src/pages/Home.tsx': 'export default function Home() { return <p>home</p>; }\n',
      'src/pages/Winds.tsx': 'export function Component() { return <p>winds</p>; }\n',
    },
    routes: ['/ → Home (with layout)', '/winds → Winds (with layout)'],
    lines: { 'src/app/client-only.tsx': ["const Winds = dynamic(() => import('@/components/Winds').then((m) => m.Component), { ssr: false });"] },
  },
];

describe('routes found from the app entry', () => {
  for (const [index, testCase] of cases.entries()) {
    test(testCase.name, async () => {
      const project = path.join(scratch, String(index));
      await writeTree(project, testCase.files);
      const discovery = discoverRoutes(project);
      assert.equal(discovery.kind, 'found');
      if (discovery.kind !== 'found') return;
      const { routes } = discovery;
      const plan = planAppTree(readAppModule(routes.appText, undefined, routes.entryText));
      assert.deepEqual(
        plan.routes.map((route) => `${route.path} → ${route.component}${route.hasLayout ? ' (with layout)' : ''}`),
        testCase.routes,
      );
      for (const [file, lines] of Object.entries(testCase.lines ?? {})) {
        const text = plan.files.find((planned) => planned.path === file)?.text ?? '';
        for (const line of lines) assert.ok(text.split('\n').includes(line), `${file} lacks:\n${line}\n---\n${text}`);
      }
      if (testCase.effects) assert.deepEqual(routes.effects, testCase.effects);
      for (const [file, texts] of Object.entries(testCase.absent ?? {})) {
        const text = plan.files.find((planned) => planned.path === file)?.text ?? '';
        for (const absent of texts) assert.ok(!text.includes(absent), `${file} holds ${absent}:\n${text}`);
      }
      assert.deepEqual(
        routes.notes.map((note) => note.at),
        testCase.notes ?? [],
      );
    });
  }

  test('a React Router 5 <Switch> is named, not taken for an app without routes', async () => {
    const project = path.join(scratch, 'switch');
    await writeTree(project, {
      'index.html': HTML,
      'src/main.tsx': `import { BrowserRouter, Switch, Route } from 'react-router-dom';
import Home from './Home';
${RENDER('<BrowserRouter><Switch><Route path="/" component={Home} /></Switch></BrowserRouter>')}`,
    });
    assert.deepEqual(discoverRoutes(project), { kind: 'switch', at: 'src/main.tsx:4' });
  });

  test("create-vite's shape: the @/ alias of tsconfig.app.json (no baseUrl) behind a solution-style tsconfig.json, Vite 8's resolve.tsconfigPaths", async () => {
    const project = path.join(scratch, 'solution-style');
    await writeTree(project, {
      'index.html': HTML,
      'tsconfig.json': '{ "files": [], "references": [{ "path": "./tsconfig.app.json" }, { "path": "./tsconfig.node.json" }] }\n',
      'tsconfig.app.json': '{ "compilerOptions": { "paths": { "@/*": ["./src/*"] } }, "include": ["src"] }\n',
      'vite.config.ts': "import { defineConfig } from 'vite';\nexport default defineConfig({ resolve: { tsconfigPaths: true } });\n",
      'src/main.tsx': `import { RouterProvider } from 'react-router/dom';\nimport { router } from '@/router.tsx';\n${RENDER('<RouterProvider router={router} />')}`,
      'src/router.tsx': "import { createBrowserRouter } from 'react-router';\nimport Home from '@/pages/Home.tsx';\nexport const router = createBrowserRouter([{ path: '/', Component: Home }]);\n",
      'src/pages/Home.tsx': 'export default function Home() { return <p>home</p>; }\n',
    });
    const discovery = discoverRoutes(project, await readAppCompilerOptions(project));
    assert.equal(discovery.kind, 'found');
    assert.deepEqual(discovery.kind === 'found' && discovery.routes.routeFiles, ['src/main.tsx', 'src/router.tsx']);
  });

  test('a module that does not parse is named in the failure', async () => {
    const project = path.join(scratch, 'broken');
    await writeTree(project, { 'index.html': HTML, 'src/main.tsx': RENDER('<App />').replace('import', 'import App from "./App";\nimport'), 'src/App.tsx': 'export default function App() { return <div>; }\n' });
    assert.throws(() => discoverRoutes(project), /^Error: src\/App\.tsx: /);
  });
});
