// Writes a project shaped like a large real Vite + React Router app: pages in nested folders, 70 page
// routes declared in src/App.tsx (a pathless layout, section layouts rendering <Outlet />, nested children, lazy
// pages in two sections), Helmet in five pages, router hooks in pages and components, and components,
// hooks, contexts and helpers spread over many folders. `files` counts the .ts/.tsx files under src.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { growToRealSizes, sizeSummary } from './real-sizes.mjs';

const TOP = ['Home', 'About', 'Pricing', 'Contact', 'Login', 'Register'];
// [folder, layout, lazy, page names]; the first page of a section is its index route.
const SECTIONS = [
  ['shop', 'ShopLayout', false, ['ShopIndex', 'Catalog', 'Category', 'ProductDetail', 'Cart', 'Checkout', 'Wishlist', 'Compare', 'Deals']],
  ['account', 'AccountLayout', false, ['AccountIndex', 'Profile', 'Orders', 'OrderDetail', 'Addresses', 'Payments', 'Security', 'Notifications', 'Subscriptions']],
  ['admin', 'AdminLayout', true, ['AdminIndex', 'Users', 'UserDetail', 'Products', 'ProductEdit', 'Inventory', 'Reports', 'AuditLog', 'Settings']],
  ['blog', 'BlogLayout', false, ['BlogIndex', 'Post', 'Authors', 'AuthorDetail', 'Tags', 'TagDetail', 'Archive', 'Drafts', 'Editor']],
  ['docs', 'DocsLayout', true, ['DocsIndex', 'GettingStarted', 'Installation', 'Configuration', 'Api', 'ApiDetail', 'Guides', 'GuideDetail', 'Faq']],
  ['dashboard', 'DashboardLayout', false, ['DashboardIndex', 'Analytics', 'Sales', 'Customers', 'CustomerDetail', 'Campaigns', 'Revenue', 'Traffic', 'Goals']],
  ['support', 'SupportLayout', false, ['SupportIndex', 'Tickets', 'TicketDetail', 'NewTicket', 'Knowledge', 'Article', 'Status', 'Chat', 'Feedback']],
];
const HELMET_PAGES = new Set(['Home', 'Pricing', 'ProductDetail', 'Post', 'DocsIndex']);
const FOLDERS = ['ui', 'forms', 'tables', 'charts', 'cards', 'navigation', 'feedback', 'media', 'product', 'order', 'user', 'blog', 'docs', 'marketing', 'admin/widgets', 'dashboard/panels'];

const kebab = (name) => name.replace(/([a-z])([A-Z])/g, '$1-$2').toLowerCase();
/** A detail page takes an id; the rest are plain paths. */
const segment = (name) => (name.endsWith('Detail') || name === 'Post' || name === 'Article' || name === 'ProductEdit' ? `${kebab(name)}/:id` : kebab(name));

function page(name, { helmet, folder, i }) {
  const detail = segment(name).endsWith(':id');
  return `import { useEffect, useMemo, useState } from 'react';
${helmet ? "import { Helmet } from 'react-helmet-async';\n" : ''}import { Link, useNavigate, ${detail ? 'useParams, ' : ''}useSearchParams } from 'react-router-dom';
import { Card } from '@/components/cards/Card${i % 20}';
import { useFetch } from '@/hooks/useFetch';
import { formatDate } from '@/lib/format';

interface Row {
  id: string;
  title: string;
  updatedAt: string;
}

export default function ${name}() {
  const navigate = useNavigate();
  ${detail ? 'const { id } = useParams();\n  ' : ''}const [searchParams, setSearchParams] = useSearchParams();
  const [filter, setFilter] = useState(searchParams.get('q') ?? '');
  const { data, loading } = useFetch<Row[]>('/api/${folder}/${kebab(name)}${detail ? '/${id}' : ''}');
  const rows = useMemo(() => (data ?? []).filter((row) => row.title.includes(filter)), [data, filter]);

  useEffect(() => {
    setSearchParams(filter ? { q: filter } : {});
  }, [filter, setSearchParams]);

  return (
    <div className="container mx-auto space-y-6 py-8">
${helmet ? `      <Helmet>\n        <title>${name} | Acme</title>\n        <meta name="description" content="The ${kebab(name)} page" />\n      </Helmet>\n` : ''}      <header className="flex items-center justify-between">
        <h1 className="text-2xl font-bold">${name}</h1>
        <button className="rounded bg-primary px-3 py-1 text-white" onClick={() => navigate(-1)}>Back</button>
      </header>
      <input className="w-full rounded border px-2" value={filter} onChange={(event) => setFilter(event.target.value)} />
      {loading ? <p>Loading…</p> : null}
      <ul className="grid gap-4 md:grid-cols-2">
        {rows.map((row) => (
          <li key={row.id}>
            <Card title={row.title}>
              <Link to={\`/${folder}/\${row.id}\`}>{formatDate(row.updatedAt)}</Link>
            </Card>
          </li>
        ))}
      </ul>
    </div>
  );
}
`;
}

function layout(name, folder, pages) {
  const links = pages.slice(1, 6).map((p) => `        <NavLink to="/${folder}/${segment(p).replace('/:id', '/1')}" className={({ isActive }) => (isActive ? 'font-bold' : '')}>${p}</NavLink>`);
  return `import { NavLink, Outlet, useLocation } from 'react-router-dom';

export default function ${name}() {
  const location = useLocation();
  return (
    <div className="flex min-h-screen">
      <aside className="w-56 space-y-2 border-r p-4" data-path={location.pathname}>
${links.join('\n')}
      </aside>
      <main className="flex-1 p-6">
        <Outlet />
      </main>
    </div>
  );
}
`;
}

const mainLayout = `import { Link, Outlet } from 'react-router-dom';
import { Footer } from '@/components/navigation/Footer';

export default function MainLayout() {
  return (
    <>
      <nav className="flex gap-4 border-b p-4">
${TOP.map((p) => `        <Link to="/${p === 'Home' ? '' : kebab(p)}">${p}</Link>`).join('\n')}
      </nav>
      <Outlet />
      <Footer />
    </>
  );
}
`;

function app() {
  const imports = [];
  const lazies = [];
  const route = (name, pathPart) => `<Route ${pathPart} element={<${name} />} />`;
  for (const p of [...TOP, 'NotFound']) imports.push(`import ${p} from './pages/${p}';`);
  imports.push("import MainLayout from './components/layout/MainLayout';");
  const sections = SECTIONS.map(([folder, layoutName, lazy, pages]) => {
    imports.push(`import ${layoutName} from './components/layout/${layoutName}';`);
    for (const p of pages) {
      if (lazy) lazies.push(`const ${p} = lazy(() => import('./pages/${folder}/${p}'));`);
      else imports.push(`import ${p} from './pages/${folder}/${p}';`);
    }
    const children = pages.map((p, n) => `            ${route(p, n === 0 ? 'index' : `path="${segment(p)}"`)}`);
    return `          <Route path="/${folder}" element={<${layoutName} />}>\n${children.join('\n')}\n          </Route>`;
  });
  const top = TOP.map((p) => `            ${route(p, `path="/${p === 'Home' ? '' : kebab(p)}"`)}`);
  return `import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { HelmetProvider } from 'react-helmet-async';
import { AuthProvider } from './contexts/AuthContext';
import { ThemeProvider } from './contexts/ThemeContext';
${imports.join('\n')}
import './App.css';

${lazies.join('\n')}

export default function App() {
  return (
    <HelmetProvider>
      <ThemeProvider>
        <AuthProvider>
          <BrowserRouter>
            <Suspense fallback={<p>Loading…</p>}>
              <Routes>
          <Route element={<MainLayout />}>
${top.join('\n')}
          </Route>
${sections.join('\n')}
          <Route path="*" element={<NotFound />} />
              </Routes>
            </Suspense>
          </BrowserRouter>
        </AuthProvider>
      </ThemeProvider>
    </HelmetProvider>
  );
}
`;
}

function context(name) {
  return `import { createContext, useContext, useState, type ReactNode } from 'react';

interface ${name}Value {
  value: string | null;
  setValue: (value: string | null) => void;
}

const ${name}Context = createContext<${name}Value | undefined>(undefined);

export function ${name}Provider({ children }: { children: ReactNode }) {
  const [value, setValue] = useState<string | null>(() => localStorage.getItem('${kebab(name)}'));
  return <${name}Context.Provider value={{ value, setValue }}>{children}</${name}Context.Provider>;
}

export function use${name}() {
  const context = useContext(${name}Context);
  if (!context) throw new Error('use${name} must be used inside ${name}Provider');
  return context;
}
`;
}

const useFetch = `import { useEffect, useState } from 'react';

export function useFetch<T>(url: string) {
  const [data, setData] = useState<T | null>(null);
  const [loading, setLoading] = useState(true);
  useEffect(() => {
    let live = true;
    fetch(url)
      .then((response) => response.json())
      .then((body: T) => live && setData(body))
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [url]);
  return { data, loading };
}
`;

const hook = (i) => `import { useCallback, useEffect, useState } from 'react';
${i % 3 === 0 ? "import { useLocation } from 'react-router-dom';\n" : ''}
export function useThing${i}(initial = ${i}) {
  const [value, setValue] = useState(initial);
  ${i % 3 === 0 ? 'const location = useLocation();\n  ' : ''}useEffect(() => {
    const saved = window.sessionStorage.getItem('thing-${i}');
    if (saved) setValue(Number(saved));
  }, [${i % 3 === 0 ? 'location.pathname' : ''}]);
  const bump = useCallback(() => setValue((v) => v + 1), []);
  return { value, bump };
}
`;

const helper = (i) => `export interface Item${i} {
  id: string;
  amount: number;
}

export function total${i}(items: Item${i}[]): number {
  return items.reduce((sum, item) => sum + item.amount, 0);
}

export const LABEL_${i} = 'helper ${i}';
`;

const card = (i) => `import type { ReactNode } from 'react';

export function Card${i}({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <div className="rounded-lg border p-4 shadow-sm" data-card="${i}">
      <h3 className="font-semibold">{title}</h3>
      {children}
    </div>
  );
}
`;

function component(name, i) {
  if (i % 4 === 1) {
    return `import { Link, useNavigate } from 'react-router-dom';

export function ${name}({ to = '/' }: { to?: string }) {
  const navigate = useNavigate();
  return (
    <div className="flex gap-2">
      <Link to={to}>Open</Link>
      <button onClick={() => navigate(to, { replace: true })}>Replace</button>
    </div>
  );
}
`;
  }
  if (i % 4 === 2) {
    return `import { useState } from 'react';

export function ${name}({ options }: { options: string[] }) {
  const [open, setOpen] = useState(false);
  return (
    <div className="relative">
      <button onClick={() => setOpen(!open)}>Options ${i}</button>
      {open && (
        <ul className="absolute rounded border bg-white">
          {options.map((option) => (
            <li key={option}>{option}</li>
          ))}
        </ul>
      )}
    </div>
  );
}
`;
  }
  return `import { cn } from '@/lib/cn';

interface ${name}Props extends React.HTMLAttributes<HTMLDivElement> {
  variant?: 'default' | 'muted';
}

export function ${name}({ className, variant = 'default', ...props }: ${name}Props) {
  return <div className={cn('p-2', variant === 'muted' && 'text-muted-foreground', className)} {...props} />;
}
`;
}

/**
 * Writes the project into `folder`; `realSizes` grows its files to a real app's sizes (real-sizes.mjs).
 * Gives the sources' count and bytes.
 */
export async function generateApp(folder, files = 350, { realSizes = false } = {}) {
  const out = {
    'package.json': JSON.stringify(
      {
        name: 'generated-app',
        private: true,
        type: 'module',
        scripts: { dev: 'vite', build: 'tsc && vite build', preview: 'vite preview' },
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-router-dom': '^6.26.2', 'react-helmet-async': '^2.0.5' },
        devDependencies: { vite: '^5.4.8', typescript: '^5.6.2', '@vitejs/plugin-react': '^4.3.2', tailwindcss: '^3.4.13' },
      },
      null,
      2,
    ),
    'index.html': '<div id="root"></div>\n<script type="module" src="/src/main.tsx"></script>\n',
    'vite.config.ts': "import { defineConfig } from 'vite';\nexport default defineConfig({});\n",
    'tsconfig.json': JSON.stringify({ compilerOptions: { jsx: 'react-jsx', strict: true, baseUrl: '.', paths: { '@/*': ['./src/*'] } } }, null, 2),
    'src/main.tsx': "import { createRoot } from 'react-dom/client';\nimport App from './App';\nimport './index.css';\ncreateRoot(document.getElementById('root')!).render(<App />);\n",
    'src/App.tsx': app(),
    'src/App.css': '.app { padding: 1rem; }\n',
    'src/index.css': '@tailwind base;\n@tailwind components;\n@tailwind utilities;\n',
    'src/components/layout/MainLayout.tsx': mainLayout,
    'src/components/navigation/Footer.tsx': "export function Footer() {\n  return <footer className=\"border-t p-4\">© Acme</footer>;\n}\n",
    'src/contexts/AuthContext.tsx': context('Auth'),
    'src/contexts/ThemeContext.tsx': context('Theme'),
    'src/hooks/useFetch.ts': useFetch,
    'src/lib/cn.ts': "export function cn(...parts: unknown[]): string {\n  return parts.filter(Boolean).join(' ');\n}\n",
    'src/lib/format.ts': "export function formatDate(value: string): string {\n  return new Date(value).toISOString().slice(0, 10);\n}\n",
  };
  let n = 0;
  for (const p of TOP) out[`src/pages/${p}.tsx`] = page(p, { helmet: HELMET_PAGES.has(p), folder: '', i: n++ });
  out['src/pages/NotFound.tsx'] = 'export default function NotFound() {\n  return <p>Not found</p>;\n}\n';
  for (const [folder, layoutName, , pages] of SECTIONS) {
    out[`src/components/layout/${layoutName}.tsx`] = layout(layoutName, folder, pages);
    for (const p of pages) out[`src/pages/${folder}/${p}.tsx`] = page(p, { helmet: HELMET_PAGES.has(p), folder, i: n++ });
  }
  for (let i = 0; i < 20; i++) out[`src/components/cards/Card${i}.tsx`] = card(i);
  const sources = () => Object.keys(out).filter((name) => /^src\/.*\.tsx?$/.test(name)).length;
  for (let i = 0, parts = 0; sources() < files; i++) {
    if (i % 8 === 3) out[`src/hooks/useThing${i}.ts`] = hook(i);
    else if (i % 8 === 6) out[`src/lib/helper${i}.ts`] = helper(i);
    else out[`src/components/${FOLDERS[parts++ % FOLDERS.length]}/Part${i}.tsx`] = component(`Part${i}`, i);
  }
  if (realSizes) growToRealSizes(out);
  for (const [name, text] of Object.entries(out)) {
    await mkdir(path.dirname(path.join(folder, name)), { recursive: true });
    await writeFile(path.join(folder, name), text);
  }
  return sizeSummary(out);
}
