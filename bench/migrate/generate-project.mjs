// Writes a Vite + React Router project with a given number of component files, in a realistic mix:
// a third plain components, a quarter with router navigation, a sixth with Helmet, the rest with hooks.
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';

const PAGE_COUNT = 40;

function routerComponent(name, i) {
  return `import { Link, useNavigate, useLocation, useParams } from 'react-router-dom';

export function ${name}() {
  const navigate = useNavigate();
  const location = useLocation();
  const { id } = useParams();
  return (
    <nav className="flex gap-2">
      <span>{location.pathname}</span>
      <Link to="/item/${i}">Item ${i} {id}</Link>
      <button onClick={() => navigate('/page-${i % PAGE_COUNT}')}>Go</button>
    </nav>
  );
}
`;
}

function helmetComponent(name, i) {
  return `import { Helmet } from 'react-helmet-async';

export function ${name}({ title }: { title: string }) {
  return (
    <section>
      <Helmet>
        <title>{title} ${i}</title>
        <meta name="description" content="Section ${i}" />
      </Helmet>
      <h2>{title}</h2>
    </section>
  );
}
`;
}

function hooksComponent(name, i) {
  return `import { useEffect, useState } from 'react';

export function ${name}({ initial = ${i} }: { initial?: number }) {
  const [count, setCount] = useState(initial);
  useEffect(() => {
    const width = window.innerWidth;
    if (width < 600) setCount((value) => value + 1);
  }, []);
  return <button onClick={() => setCount(count + 1)}>Clicked {count} times</button>;
}
`;
}

function plainComponent(name, i) {
  return `interface ${name}Props {
  label: string;
  items: string[];
}

export function ${name}({ label, items }: ${name}Props) {
  return (
    <ul aria-label={label} data-index="${i}">
      {items.map((item) => (
        <li key={item}>{item}</li>
      ))}
    </ul>
  );
}
`;
}

function pageComponent(i) {
  return `import { Helmet } from 'react-helmet-async';
import { useNavigate } from 'react-router-dom';

export default function Page${i}() {
  const navigate = useNavigate();
  return (
    <main>
      <Helmet>
        <title>Page ${i}</title>
      </Helmet>
      <button onClick={() => navigate('/')}>Home</button>
    </main>
  );
}
`;
}

function appComponent() {
  const imports = Array.from({ length: PAGE_COUNT }, (_, i) => `import Page${i} from './pages/Page${i}';`);
  const routes = Array.from({ length: PAGE_COUNT }, (_, i) =>
    i === 0 ? `          <Route path="/" element={<Page0 />} />` : `          <Route path="/page-${i}/:id" element={<Page${i} />} />`,
  );
  return `import { BrowserRouter, Routes, Route } from 'react-router-dom';
import { HelmetProvider } from 'react-helmet-async';
${imports.join('\n')}
import './App.css';

export default function App() {
  return (
    <HelmetProvider>
      <BrowserRouter>
        <Routes>
${routes.join('\n')}
        </Routes>
      </BrowserRouter>
    </HelmetProvider>
  );
}
`;
}

const KINDS = [
  [4, plainComponent],
  [3, routerComponent],
  [2, helmetComponent],
  [3, hooksComponent],
];

/** Writes the project into `folder`; `components` counts every .tsx file under src, pages included. */
export async function generateProject(folder, components = 1000) {
  const files = {
    'package.json': JSON.stringify(
      {
        name: 'generated-shop',
        private: true,
        type: 'module',
        scripts: { dev: 'vite', build: 'tsc && vite build', preview: 'vite preview' },
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-router-dom': '^6.26.0', 'react-helmet-async': '^2.0.5' },
        devDependencies: { vite: '^5.4.1', typescript: '^5.5.3', '@vitejs/plugin-react': '^4.3.1' },
      },
      null,
      2,
    ),
    'index.html': '<div id="root"></div>\n',
    'vite.config.ts': "import { defineConfig } from 'vite';\nexport default defineConfig({});\n",
    'src/main.tsx': "import { createRoot } from 'react-dom/client';\nimport App from './App';\ncreateRoot(document.getElementById('root')!).render(<App />);\n",
    'src/App.tsx': appComponent(),
    'src/App.css': '.app { padding: 1rem; }\n',
    'src/index.css': '@tailwind base;\n@tailwind components;\n@tailwind utilities;\n',
  };
  for (let i = 0; i < PAGE_COUNT; i++) files[`src/pages/Page${i}.tsx`] = pageComponent(i);
  const weights = KINDS.reduce((sum, [weight]) => sum + weight, 0);
  for (let i = 0; i < components - PAGE_COUNT - 2; i++) {
    let pick = i % weights;
    const [, make] = KINDS.find(([weight]) => (pick -= weight) < 0);
    const name = `Widget${i}`;
    files[`src/components/group${i % 20}/${name}.tsx`] = make(name, i);
  }
  for (const [name, text] of Object.entries(files)) {
    await mkdir(path.dirname(path.join(folder, name)), { recursive: true });
    await writeFile(path.join(folder, name), text);
  }
}
