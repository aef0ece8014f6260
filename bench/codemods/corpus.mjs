// A deterministic corpus of component files in the shapes a Vite + React Router app holds.

const pick = (items, n) => items[n % items.length];
const NOUNS = ['Product', 'Cart', 'Order', 'Profile', 'Search', 'Checkout', 'Review', 'Invoice', 'Wishlist', 'Account'];

function routerPage(n) {
  const name = `${pick(NOUNS, n)}Page${n}`;
  return `import { useEffect, useState } from 'react';
import { Link, useLocation, useNavigate, useParams } from 'react-router-dom';
import { Button } from '@/components/ui/button';

interface ${name}Props {
  title?: string;
}

export default function ${name}({ title = '${pick(NOUNS, n)}' }: ${name}Props) {
  const navigate = useNavigate();
  const location = useLocation();
  const { id } = useParams();
  const [items, setItems] = useState<string[]>([]);
  const query = new URLSearchParams(location.search);

  useEffect(() => {
    fetch(\`/api/items/\${id}?page=\${query.get('page') ?? 1}\`)
      .then((response) => response.json())
      .then(setItems);
  }, [id, location.pathname]);

  return (
    <section className="space-y-4">
      <h1 className="text-2xl font-bold">{title}</h1>
      <ul>
        {items.map((item) => (
          <li key={item}>
            <Link to={\`/items/\${item}\`}>{item}</Link>
          </li>
        ))}
      </ul>
      <Button onClick={() => navigate('/checkout')}>Continue</Button>
      <Button variant="ghost" onClick={() => navigate(-1)}>Back</Button>
    </section>
  );
}
`;
}

function helmetPage(n) {
  const name = `${pick(NOUNS, n)}Seo${n}`;
  return `// Copyright (c) Acme Shop
import { Helmet, HelmetProvider } from 'react-helmet-async';
import { Hero } from '@/components/Hero';

export const useHelmetTitle${n} = (title: string) => (
  <Helmet>
    <title>{title} | Acme</title>
  </Helmet>
);

export default function ${name}() {
  return (
    <HelmetProvider>
      <Helmet>
        <title>${pick(NOUNS, n)} | Acme</title>
        <meta name="description" content="Everything about ${pick(NOUNS, n).toLowerCase()}s" />
        <link rel="canonical" href="https://acme.example/${n}" />
      </Helmet>
      <Hero heading="${pick(NOUNS, n)}" />
    </HelmetProvider>
  );
}
`;
}

function hooksComponent(n) {
  const name = `${pick(NOUNS, n)}Panel${n}`;
  return `import { useCallback, useMemo, useRef, useState } from 'react';
import { useAuth } from '@/hooks/useAuth';

type Row = { id: number; label: string; price: number };

export function ${name}({ rows }: { rows: Row[] }) {
  const { user } = useAuth();
  const [filter, setFilter] = useState('');
  const input = useRef<HTMLInputElement>(null);
  const visible = useMemo(() => rows.filter((row) => row.label.includes(filter)), [rows, filter]);
  const total = useMemo(() => visible.reduce((sum, row) => sum + row.price, 0), [visible]);
  const clear = useCallback(() => {
    setFilter('');
    input.current?.focus();
  }, []);

  return (
    <div className="rounded border p-4">
      <p>Signed in as {user?.name ?? 'guest'}</p>
      <input ref={input} value={filter} onChange={(event) => setFilter(event.target.value)} />
      <button onClick={clear}>Clear</button>
      <table>
        <tbody>
          {visible.map((row) => (
            <tr key={row.id}>
              <td>{row.label}</td>
              <td>{row.price.toFixed(2)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p>Total: {total.toFixed(2)}</p>
    </div>
  );
}
`;
}

function plainMarkup(n) {
  const name = `${pick(NOUNS, n)}Card${n}`;
  return `import { cn } from '@/lib/utils';

interface ${name}Props {
  title: string;
  subtitle?: string;
  highlighted?: boolean;
}

/** A static card: no state, no events. */
export function ${name}({ title, subtitle, highlighted = false }: ${name}Props) {
  return (
    <article className={cn('rounded-lg border p-6', highlighted && 'border-primary')}>
      <header>
        <h2 className="text-lg font-semibold">{title}</h2>
        {subtitle ? <p className="text-muted-foreground">{subtitle}</p> : null}
      </header>
      <footer className="mt-4 text-sm">Card ${n}</footer>
    </article>
  );
}
`;
}

const SHAPES = [
  ['router', routerPage, 'src/pages'],
  ['helmet', helmetPage, 'src/pages'],
  ['hooks', hooksComponent, 'src/components'],
  ['markup', plainMarkup, 'src/components'],
];

/** `count` files, the four shapes in turn. */
export function generateCorpus(count) {
  return Array.from({ length: count }, (_, n) => {
    const [kind, build, folder] = SHAPES[n % SHAPES.length];
    return { kind, path: `${folder}/${kind}-${n}.tsx`, code: build(n) };
  });
}
