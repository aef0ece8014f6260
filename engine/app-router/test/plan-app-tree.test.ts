import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { planAppTree, readAppModule, readDocumentHead } from '../index.js';

const ALWAYS = ['src/app/error.tsx', 'src/app/layout.tsx', 'src/app/loading.tsx', 'src/app/not-found.tsx'];

interface Case {
  name: string;
  app: string;
  router?: { text: string; folder: string };
  /** src/main.tsx */
  entry?: string;
  pages?: Record<string, string>;
  /** Route listing: "url → component". */
  routes: string[];
  /** Generated files besides error, layout, loading and not-found. */
  files: string[];
  /** Lines each named file must contain. */
  lines?: Record<string, string[]>;
  /** Texts each named file must not contain. */
  absent?: Record<string, string[]>;
  /** The modules whose outlets still become children, when some layout's outlet sits below its own component. */
  layoutModules?: string[];
}

const cases: Case[] = [
  {
    name: "a location only the routes read goes with them; one the providers read stays",
    app: `import { AnimatePresence } from 'framer-motion';
import { Routes, Route, useLocation as useRouterLocation } from 'react-router-dom';
import Home from './pages/Home';
import Banner from './Banner';
export default function App() {
  const location = useRouterLocation();
  const { pathname } = useRouterLocation();
  return (
    <AnimatePresence mode="wait">
      <Banner path={pathname} />
      <Routes location={location} key={location.pathname}>
        <Route path="/" element={<Home />} />
      </Routes>
    </AnimatePresence>
  );
}`,
    routes: ['/ → Home'],
    files: ['src/app/client-only.tsx', 'src/app/providers.tsx', 'src/app/page.tsx'],
    lines: { 'src/app/providers.tsx': ['  const { pathname } = useRouterLocation();', '      <Banner path={pathname} />'] },
    absent: { 'src/app/providers.tsx': ['const location'] },
  },
  {
    name: 'the providers of main.tsx around a /* route that mounts App stay around the pages',
    app: `import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
export default function App() {
  return <Routes><Route path="/" element={<Home />} /></Routes>;
}`,
    entry: `import ReactDOM from 'react-dom/client';
import { BrowserRouter, Routes, Route } from 'react-router-dom';
import App from './App.tsx';
import { QueryProvider } from './components/providers';
ReactDOM.createRoot(document.getElementById('root')!).render(
  <QueryProvider>
    <BrowserRouter>
      <Routes>
        <Route path="/*" element={<App />} />
      </Routes>
    </BrowserRouter>
  </QueryProvider>
);`,
    routes: ['/ → Home'],
    files: ['src/app/client-only.tsx', 'src/app/providers.tsx', 'src/app/page.tsx'],
    lines: { 'src/app/providers.tsx': ["import { QueryProvider } from '@/components/providers';", '    <QueryProvider>', '      {children}', '    </QueryProvider>'] },
  },
  {
    name: "the App body's state and handlers reach the route elements through the app-body context; a login page beside an admin layout at one path; a section layout whose outlet sits in a component below",
    app: `import { useState } from 'react';
import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
import Homes from './pages/Homes';
import AgentsSection from './pages/AgentsSection';
import Agent from './pages/Agent';
import AdminLogin from './pages/AdminLogin';
import AdminShell from './pages/AdminShell';
import Listings from './pages/Listings';
import NotFound from './pages/NotFound';
const featured = ['elm'];
export default function App() {
  const [booking, setBooking] = useState<string | null>(null);
  const handleOpenBooking = (id: string) => setBooking(id);
  const element = 'shadowed by nothing: a name the routes only use as an attribute';
  return (
    <>
      <Routes>
        <Route path="/" element={<Home featured={featured} onOpenBooking={handleOpenBooking} />} />
        <Route path="/homes" element={<Homes element={1} onBook={(id: string) => handleOpenBooking(id)} />} />
        <Route path="/agents" element={<AgentsSection />}>
          <Route path=":id" element={<Agent />} />
        </Route>
        <Route path="/admin" element={<AdminLogin />} />
        <Route path="/admin" element={<AdminShell />}>
          <Route path="listings" element={<Listings />} />
        </Route>
        <Route path="*" element={<NotFound onOpenBooking={handleOpenBooking} />} />
      </Routes>
      {booking && <p>{booking} {element}</p>}
    </>
  );
}`,
    pages: {
      './pages/AgentsSection': `import Frame from '../components/Frame';\nexport default () => <Frame title="Agents" />;`,
      './pages/AdminShell': `import { Outlet } from 'react-router-dom';\nexport default () => <div><Outlet /></div>;`,
    },
    routes: [
      '/ → Home',
      '/homes → Homes',
      '/agents/:id → Agent',
      '/admin → AdminLogin',
      '/admin/listings → Listings',
      '* → NotFound',
    ],
    files: [
      'src/app/app-body.tsx',
      'src/app/client-only.tsx',
      'src/app/providers.tsx',
      'src/app/page.tsx',
      'src/app/homes/page.tsx',
      'src/app/agents/layout.tsx',
      'src/app/agents/page.tsx',
      'src/app/agents/[id]/page.tsx',
      'src/app/admin/page.tsx',
      'src/app/(admin-shell)/admin/layout.tsx',
      'src/app/(admin-shell)/admin/listings/page.tsx',
    ],
    lines: {
      'src/app/providers.tsx': [
        "import { AppBody } from '@/app/app-body';",
        '      <AppBody.Provider value={{ handleOpenBooking }}>{children}</AppBody.Provider>',
      ],
      'src/app/client-only.tsx': [
        "import { useAppBody } from '@/app/app-body';",
        "import { OutletSlotProvider } from '@/components/router-compat';",
        "const featured = ['elm'];",
        'export function HomeRoute() {',
        '  const { handleOpenBooking } = useAppBody();',
        '    <Home featured={featured} onOpenBooking={handleOpenBooking} />',
        '    <OutletSlotProvider value={children}><AgentsSection /></OutletSlotProvider>',
        '    <AdminShell>{children}</AdminShell>',
        'export function NotFoundRoute() {',
      ],
    },
    absent: { 'src/app/client-only.tsx': ['const { element'] },
    layoutModules: ['src/app/client-only', 'src/app/providers', 'src/components/AdminShell'],
  },
  {
    name: 'index, nested relative, dynamic and splat routes; the catch-all becomes not-found',
    app: `import { Routes, Route } from 'react-router-dom';
import Index from './pages/Index';
import DashboardLayout from './components/DashboardLayout';
import { Overview } from './pages/dashboard/Overview';
import Settings from './pages/dashboard/Settings';
import User from './pages/User';
import Docs from './pages/Docs';
import NotFound from './pages/NotFound';
export default function App() {
  return (
    <Routes>
      <Route path="/" element={<Index />} />
      <Route path="/dashboard" element={<DashboardLayout />}>
        <Route index element={<Overview />} />
        <Route path="settings" element={<Settings />} />
        <Route path="users/:userId" element={<User />} />
      </Route>
      <Route path="/docs/*" element={<Docs />} />
      <Route path="*" element={<NotFound />} />
    </Routes>
  );
}`,
    routes: [
      '/ → Index',
      '/dashboard → Overview',
      '/dashboard/settings → Settings',
      '/dashboard/users/:userId → User',
      '/docs/* → Docs',
      '* → NotFound',
    ],
    files: [
      'src/app/client-only.tsx',
      'src/app/dashboard/layout.tsx',
      'src/app/dashboard/page.tsx',
      'src/app/dashboard/settings/page.tsx',
      'src/app/dashboard/users/[userId]/page.tsx',
      'src/app/docs/[...slug]/page.tsx',
      'src/app/page.tsx',
    ],
    lines: {
      'src/app/client-only.tsx': [
        "const Index = dynamic(() => import('@/components/Index'), { ssr: false });",
        "const DashboardLayout = dynamic(() => import('@/components/DashboardLayout'), { ssr: false });",
        "const Overview = dynamic(() => import('@/components/dashboard/Overview').then((m) => m.Overview), { ssr: false });",
        '    <DashboardLayout>{children}</DashboardLayout>',
      ],
      'src/app/page.tsx': ['import { IndexRoute } from \'@/app/client-only\';', "  title: 'Home',", '  return <IndexRoute />;'],
      'src/app/dashboard/layout.tsx': ['  return <DashboardLayoutRoute>{children}</DashboardLayoutRoute>;'],
      'src/app/not-found.tsx': ['  return <NotFoundRoute />;'],
    },
  },
  {
    name: 'a pathless layout becomes a route group; Navigate routes redirect as React Router resolves their targets',
    app: `import { BrowserRouter, Routes, Route, Navigate } from 'react-router';
import MainLayout from './components/MainLayout';
import Home from './pages/Home';
import Old from './pages/Old';
import NotFound from './pages/NotFound';
export default function App() {
  return (
    <BrowserRouter>
      <Routes>
        <Route element={<MainLayout />}>
          <Route path="/" element={<Home />} />
          <Route path="/shop/old" element={<Navigate to="../new" replace />} />
          <Route path="/go" element={<Navigate to="there" />} />
          <Route path="*" element={<NotFound />} />
        </Route>
      </Routes>
    </BrowserRouter>
  );
}`,
    routes: ['/ → Home', '/shop/old → Navigate', '/go → Navigate', '* → NotFound'],
    files: [
      'src/app/(main-layout)/go/page.tsx',
      'src/app/(main-layout)/layout.tsx',
      'src/app/(main-layout)/page.tsx',
      'src/app/(main-layout)/shop/old/page.tsx',
      'src/app/client-only.tsx',
    ],
    lines: {
      'src/app/(main-layout)/shop/old/page.tsx': ["  redirect('/new');"],
      'src/app/(main-layout)/go/page.tsx': ["  redirect('/go/there');"],
      'src/app/not-found.tsx': ['  return <MainLayoutRoute><NotFoundRoute /></MainLayoutRoute>;'],
    },
  },
  {
    name: 'lazy, named and guarded pages keep their wrappers; the shell keeps providers, layout and toaster',
    app: `import { lazy, Suspense } from 'react';
import { BrowserRouter, Routes, Route } from 'react-router-dom';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { Toaster } from '@/components/ui/toaster';
import { AuthProvider } from './contexts/AuthContext';
import Shell from './components/Shell';
import RequireAuth from './components/RequireAuth';
import Spinner from './components/Spinner';
import './App.css';
const Admin = lazy(() => import('./pages/admin/Admin'));
const Reports = lazy(() => import('./pages/admin/Reports').then((m) => ({ default: m.Reports })));
const queryClient = new QueryClient();
const AppRoutes = () => (
  <Routes>
    <Route path="/admin" element={<RequireAuth role="admin"><Suspense fallback={<Spinner />}><Admin /></Suspense></RequireAuth>} />
    <Route path="/admin/reports" element={<Suspense fallback={<Spinner />}><Reports /></Suspense>} />
  </Routes>
);
const App = () => (
  <QueryClientProvider client={queryClient}>
    <AuthProvider>
      <BrowserRouter>
        <Shell>
          <AppRoutes />
        </Shell>
        <Toaster />
      </BrowserRouter>
    </AuthProvider>
  </QueryClientProvider>
);
export default App;`,
    pages: {
      './pages/admin/Admin': `import { Helmet } from 'react-helmet-async';
export default function Admin() {
  return <><Helmet><title>Admin &amp; tools</title><meta name="description" content="Run the shop." /></Helmet></>;
}`,
    },
    routes: ['/admin → Admin', '/admin/reports → Reports'],
    files: ['src/app/admin/page.tsx', 'src/app/admin/reports/page.tsx', 'src/app/client-only.tsx', 'src/app/providers.tsx'],
    lines: {
      'src/app/client-only.tsx': [
        "import { Suspense } from 'react';",
        "const RequireAuth = dynamic(() => import('@/components/RequireAuth'), { ssr: false });",
        "const Admin = dynamic(() => import('@/components/admin/Admin'), { ssr: false });",
        "const Reports = dynamic(() => import('@/components/admin/Reports').then((m) => m.Reports), { ssr: false });",
        '    <RequireAuth role="admin"><Suspense fallback={<Spinner />}><Admin /></Suspense></RequireAuth>',
        "export const Providers = dynamic(() => import('@/app/providers').then((m) => m.Providers), { ssr: false });",
      ],
      'src/app/admin/page.tsx': ["  title: { absolute: 'Admin & tools' },", "  description: 'Run the shop.',"],
      'src/app/providers.tsx': [
        "import { QueryClient, QueryClientProvider } from '@tanstack/react-query';",
        "import { Toaster } from '@/components/ui/toaster';",
        "import Shell from '@/components/Shell';",
        'const queryClient = new QueryClient();',
        'export const Providers = ({ children }: { children: React.ReactNode }) => (',
        '        {children}',
        '      </Shell>',
        '      <Toaster />',
      ],
      'src/app/layout.tsx': ["import { Providers } from './client-only';"],
    },
  },
  {
    name: 'a data router in its own module, with index, nested, Component and lazy routes',
    app: `import { RouterProvider } from 'react-router-dom';
import { router } from './router';
export default function App() {
  return <RouterProvider router={router} />;
}`,
    router: {
      folder: 'router',
      text: `import { createBrowserRouter } from 'react-router-dom';
import Root from '../components/Root';
import Home from '../pages/Home';
import Team from '../pages/Team';
export const router = createBrowserRouter([
  {
    path: '/',
    element: <Root />,
    children: [
      { index: true, element: <Home /> },
      { path: 'team/:name', Component: Team },
      { path: 'about', lazy: () => import('../pages/About') },
    ],
  },
]);`,
    },
    routes: ['/ → Home', '/team/:name → Team', '/about → About'],
    files: [
      'src/app/(root)/about/page.tsx',
      'src/app/(root)/layout.tsx',
      'src/app/(root)/page.tsx',
      'src/app/(root)/team/[name]/page.tsx',
      'src/app/client-only.tsx',
    ],
    lines: {
      'src/app/client-only.tsx': [
        "const Root = dynamic(() => import('@/components/Root'), { ssr: false });",
        "const About = dynamic(() => import('@/components/About').then((m) => m.Component), { ssr: false });",
      ],
      'src/app/layout.tsx': ['export default function RootLayout({'],
    },
  },
  {
    name: 'a layout route with a path and no index route still answers at its path',
    app: `import { Routes, Route } from 'react-router-dom';
import Account from './pages/Account';
import Orders from './pages/Orders';
export default function App() {
  return (
    <Routes>
      <Route path="account" element={<Account />}>
        <Route path="orders" element={<Orders />} />
      </Route>
    </Routes>
  );
}`,
    routes: ['/account/orders → Orders'],
    files: ['src/app/account/layout.tsx', 'src/app/account/orders/page.tsx', 'src/app/account/page.tsx', 'src/app/client-only.tsx'],
    lines: { 'src/app/account/page.tsx': ['  return null;'] },
  },
  {
    name: 'providers that main.tsx puts around <App /> wrap the app\'s own, StrictMode and the Helmet provider aside',
    app: `import { Routes, Route } from 'react-router-dom';
import { ThemeProvider } from './theme';
import Home from './pages/Home';
export default function App() {
  return <ThemeProvider><Routes><Route path="/" element={<Home />} /></Routes></ThemeProvider>;
}`,
    entry: `import React from 'react';
import ReactDOM from 'react-dom/client';
import { HelmetProvider } from 'react-helmet-async';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import App from './App.tsx';
const queryClient = new QueryClient();
ReactDOM.createRoot(document.getElementById('root')!).render(
  <React.StrictMode>
    <QueryClientProvider client={queryClient}>
      <HelmetProvider>
        <App />
      </HelmetProvider>
    </QueryClientProvider>
  </React.StrictMode>,
);`,
    routes: ['/ → Home'],
    files: ['src/app/client-only.tsx', 'src/app/page.tsx', 'src/app/providers.tsx'],
    lines: {
      'src/app/providers.tsx': [
        "import { ThemeProvider } from '@/theme';",
        "import { QueryClient, QueryClientProvider } from '@tanstack/react-query';",
        'const queryClient = new QueryClient();',
        'function AppProviders({ children }: { children: React.ReactNode }) {',
        '  return <ThemeProvider>{children}</ThemeProvider>;',
        'export function Providers({ children }: { children: React.ReactNode }) {',
        '      <AppProviders>{children}</AppProviders>',
      ],
    },
    absent: {
      'src/app/providers.tsx': ['Helmet', 'StrictMode'],
    },
  },
  {
    name: 'no routes at all: only the app-wide files',
    app: `export default function App() { return <main />; }`,
    routes: [],
    files: [],
  },
];

describe('planning src/app from App.tsx', () => {
  for (const c of cases) {
    test(c.name, () => {
      const plan = planAppTree(readAppModule(c.app, c.router, c.entry), new Map(Object.entries(c.pages ?? {})));
      assert.deepEqual(
        plan.routes.map((route) => `${route.path} → ${route.component}`),
        c.routes,
      );
      const files = new Map(plan.files.map((file) => [file.path, file.text]));
      assert.deepEqual([...files.keys()].sort(), [...new Set([...ALWAYS, ...c.files])].sort());
      for (const [file, lines] of Object.entries(c.lines ?? {})) {
        const text = files.get(file)!.split('\n');
        for (const line of lines) assert.ok(text.includes(line), `${file} lacks:\n${line}\n---\n${text.join('\n')}`);
      }
      for (const [file, texts] of Object.entries(c.absent ?? {})) {
        for (const text of texts) assert.ok(!files.get(file)!.includes(text), `${file} still holds ${text}`);
      }
      assert.deepEqual(plan.layoutModules?.sort(), c.layoutModules);
    });
  }

  test("a value of a routes component that App only renders is named in the notes, and its page reads it from the app-body context", () => {
    const app = `import { useState } from 'react';
import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
function AppRoutes() {
  const [open, setOpen] = useState(false);
  return <Routes><Route path="/" element={<Home open={open} onOpen={() => setOpen(true)} />} /></Routes>;
}
export default function App() {
  return <main><AppRoutes /></main>;
}`;
    const plan = planAppTree(readAppModule(app));
    const clientOnly = plan.files.find((file) => file.path === 'src/app/client-only.tsx')!.text;
    assert.ok(clientOnly.includes('  const { open, setOpen } = useAppBody();'), clientOnly);
    assert.deepEqual(
      plan.notes.filter((note) => note.kind === 'app-body-value').map((note) => `${note.file}:${note.line} ${note.name}`),
      ['src/App.tsx:5 open', 'src/App.tsx:5 setOpen'],
    );
  });

  describe('what the providers render beside the pages and cannot render on the server loads in the browser on its own', () => {
    const app = `import { BrowserRouter, Routes, Route } from 'react-router-dom';
import { ThemeProvider } from './contexts/Theme';
import { CartProvider } from './contexts/Cart';
import Clock from './components/Clock';
import Home from './pages/Home';
export default function App() {
  return (
    <ThemeProvider>
      <CartProvider>
        <Clock />
        <BrowserRouter><Routes><Route path="/" element={<Home />} /></Routes></BrowserRouter>
      </CartProvider>
    </ThemeProvider>
  );
}`;
    const unsafe: Record<string, string> = { './components/Clock': 'takes new Date()', './contexts/Cart': 'reads localStorage' };
    const cases = [
      { name: 'a banner beside the pages', unsafe: ['./components/Clock'], direct: true },
      { name: 'a provider around the pages', unsafe: ['./components/Clock', './contexts/Cart'], direct: false },
    ];
    for (const c of cases) {
      test(c.name, () => {
        const server = {
          appFile: 'src/App.tsx',
          check: (source: string) => (c.unsafe.includes(source) ? { file: `${source.slice(2)}.tsx`, line: 3, what: unsafe[source] } : undefined),
          usesSearchParams: () => false,
          readsUrl: () => undefined,
        };
        const plan = planAppTree(readAppModule(app), new Map(), undefined, new Map(), server);
        const text = (file: string) => plan.files.find((entry) => entry.path === file)!.text;
        const clockLine = "const Clock = dynamic(() => import('@/components/Clock'), { ssr: false });";
        const kinds = plan.notes.map((note) => `${note.kind} ${note.name}`);
        if (c.direct) {
          assert.ok(text('src/app/providers.tsx').includes(clockLine), text('src/app/providers.tsx'));
          assert.ok(text('src/app/client-only.tsx').includes('export const Providers = AppProviders;'));
          assert.deepEqual(kinds, ['client-only-part Clock: takes new Date()']);
        } else {
          assert.ok(!text('src/app/providers.tsx').includes(clockLine));
          assert.match(text('src/app/client-only.tsx'), /export const Providers = dynamic\(/);
          assert.deepEqual(kinds, ['client-only-providers providers: reads localStorage', 'client-only-route /: below the providers, which read localStorage']);
        }
      });
    }
  });

  test('a layout keeps its pages on the server when only a part beside them loads in the browser, not when a guard around them does', () => {
    const app = `import { Routes, Route, Outlet } from 'react-router-dom';
import { Footer } from './components/Footer';
import Guard from './components/Guard';
import Shell from './components/Shell';
import Home from './pages/Home';
import Admin from './pages/Admin';
const PublicLayout = () => <><Outlet /><Footer /></>;
export default () => (
  <Routes>
    <Route element={<PublicLayout />}><Route path="/" element={<Home />} /></Route>
    <Route element={<Guard><Shell /></Guard>}><Route path="/admin" element={<Admin />} /></Route>
  </Routes>
);`;
    const unsafe = new Set(['./components/Footer', './components/Guard']);
    const server = {
      appFile: 'src/App.tsx',
      check: (source: string) => (unsafe.has(source) ? { file: `src/${source.slice(2)}.tsx`, line: 2, what: 'reads window' } : undefined),
      usesSearchParams: () => false,
      readsUrl: () => undefined,
    };
    const plan = planAppTree(readAppModule(app), new Map(), undefined, new Map(), server);
    assert.deepEqual(
      plan.notes.map((note) => `${note.kind} ${note.file} ${note.name}`),
      ['client-only-part src/components/Footer.tsx / layout: reads window', 'client-only-route src/components/Guard.tsx /admin: reads window'],
    );
  });

  test("the home page shows index.html's title; the pages below it take the layout's template", () => {
    const app = `import { Routes, Route } from 'react-router-dom';
import Home from './pages/Home';
import About from './pages/About';
export default () => <Routes><Route path="/" element={<Home />} /><Route path="/about" element={<About />} /></Routes>;`;
    const plan = planAppTree(readAppModule(app), new Map(), readDocumentHead('<html><head><title>Wod Coach</title></head><body></body></html>'));
    const text = (file: string) => plan.files.find((entry) => entry.path === file)!.text;
    assert.equal(text('src/app/page.tsx'), "import { HomeRoute } from '@/app/client-only';\n\nexport default function Page() {\n  return <HomeRoute />;\n}");
    assert.match(text('src/app/about/page.tsx'), /title: 'About',/);
    assert.match(text('src/app/layout.tsx'), /template: '%s \| Wod Coach'/);
  });

  test('a render-time Helmet title is reported with its module and line', () => {
    const app = `import { Routes, Route } from 'react-router-dom';
import Product from './pages/Product';
export default () => <Routes><Route path="/p/:id" element={<Product />} /></Routes>;`;
    const page = `import { Helmet } from 'react-helmet';
export default function Product({ name }: { name: string }) {
  return (
    <Helmet>
      <title>{name}</title>
    </Helmet>
  );
}`;
    const plan = planAppTree(readAppModule(app), new Map([['./pages/Product', page]]));
    assert.deepEqual(plan.dynamicTitles, ['@/components/Product:5']);
  });
});
