import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { ServerSafety, firstReadInDeclaration } from '../server-safety.js';
import { ProjectModules } from '../discover/project-modules.js';

const scratch = mkdtempSync(path.join(os.tmpdir(), 'server-safety-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

const STORE = `export function readCart() {\n  return JSON.parse(localStorage.getItem('cart') ?? '[]');\n}\n`;

// [case, page module text, first unsafe read expected ("file:line what") or undefined for safe]
const CASES: Array<[string, string, string | undefined]> = [
  ['storage read at load', `const saved = localStorage.getItem('x');\nexport default function Page() { return <p>{saved}</p>; }`, 'src/pages/Page.tsx:1 reads localStorage'],
  ['storage in a useState initialiser', `import { useState } from 'react';\nexport default function Page() {\n  const [v] = useState(() => sessionStorage.getItem('v'));\n  return <p>{v}</p>;\n}`, 'src/pages/Page.tsx:3 reads sessionStorage'],
  ['window in an effect and a handler only', `import { useEffect } from 'react';\nexport default function Page() {\n  useEffect(() => { document.title = 'x'; }, []);\n  const scroll = () => window.scrollTo(0, 0);\n  return <button onClick={() => navigator.clipboard.writeText('x')} onBlur={scroll}>x</button>;\n}`, undefined],
  ['a helper of another module called in render', `import { readCart } from '../lib/store';\nexport default function Page() { const cart = readCart(); return <p>{cart.length}</p>; }`, 'src/lib/store.ts:2 reads localStorage'],
  ['the same helper handed to useState', `import { useState } from 'react';\nimport { readCart } from '@/lib/store';\nexport default function Page() { const [cart] = useState(readCart); return <p>{cart.length}</p>; }`, 'src/lib/store.ts:2 reads localStorage'],
  ['the same helper called in a handler only', `import { readCart } from '../lib/store';\nexport default function Page() { return <button onClick={() => readCart()}>x</button>; }`, undefined],
  ['a local binding named like a global', `import { useLocation } from 'react-router-dom';\nexport default function Page() { const location = useLocation(); return <p>{location.pathname}</p>; }`, undefined],
  ['the time during render', `export default function Page() { return <p>{Date.now()}</p>; }`, 'src/pages/Page.tsx:1 calls Date.now(), which differs between server and browser'],
  ['a package that needs the browser', `import L from 'leaflet';\nexport default function Page() { return <p>{String(L)}</p>; }`, 'src/pages/Page.tsx:1 imports leaflet, which needs the browser'],
  ['a local module that is not there', `import Gone from './Gone';\nexport default function Page() { return <Gone />; }`, 'src/pages/Page.tsx:1 imports ./Gone, which could not be followed'],
  ['a read in a catch clause without a binding', `export default function Page() {\n  let v = '';\n  try { v = JSON.parse('x'); } catch { v = localStorage.getItem('v') ?? ''; }\n  return <p>{v}</p>;\n}`, 'src/pages/Page.tsx:3 reads localStorage'],
  ['a file read as text through its stand-in', `import terms from './terms.md?raw';\nexport default function Page() { return <p>{terms}</p>; }`, undefined],
];

describe('which modules can render on the server', () => {
  CASES.forEach(([name, page, expected], index) => {
    test(name, () => {
      const project = path.join(scratch, String(index));
      mkdirSync(path.join(project, 'src/pages'), { recursive: true });
      mkdirSync(path.join(project, 'src/lib'), { recursive: true });
      writeFileSync(path.join(project, 'src/lib/store.ts'), STORE);
      writeFileSync(path.join(project, 'src/pages/Page.tsx'), page);
      const safety = new ServerSafety(new ProjectModules(project, [{ find: '@', replacement: 'src', wildcard: true }]));
      const read = safety.check('./pages/Page');
      assert.equal(read && `${read.file}:${read.line} ${read.what}`, expected);
    });
  });
});

describe('what a declaration App.tsx carries over reads of the browser while it loads or renders', () => {
  const cases: Array<[string, string, string | undefined]> = [
    ['an effect and a handler read later', 'function ScrollToTop() { useEffect(() => { window.scrollTo(0, 0); }, []); return <p onClick={() => window.print()} />; }', undefined],
    ['a guard, a kept function and property names', "const Banner = () => { const close = () => alert('x'); const at = { location: 1 }; return <p>{typeof window}</p>; }", undefined],
    ['a state initialiser runs during render', 'function Wide() { const [w] = useState(() => window.innerWidth); return <p>{w}</p>; }', 'window'],
    ['the exported shell', "export function Providers({ children }) { const [t] = useState(localStorage.getItem('t')); return <>{children}</>; }", 'localStorage'],
    ['a value taken at load', 'const startedAt = Date.now();', 'Date.now()'],
    ['the time in the markup', 'function Clock() { return <p>{new Date().toISOString()}</p>; }', 'new Date()'],
  ];
  for (const [name, text, read] of cases) test(name, () => assert.equal(firstReadInDeclaration(text), read));
});

describe('which pages load a module reading the search parameters', () => {
  // X loads W and Y; W loads X back; Y loads Z, which reads them. M loads N, which loads M back, and
  // then Z. Q loads only R.
  const MODULES: Record<string, string> = {
    X: "import './W';\nimport './Y';\nexport default function X() { return null; }",
    W: "import './X';\nexport default function W() { return null; }",
    Y: "import './Z';\nexport default function Y() { return null; }",
    Z: "import { useSearchParams } from 'react-router-dom';\nexport default function Z() { const [q] = useSearchParams(); return <p>{q.get('q')}</p>; }",
    M: "import './N';\nimport './Z';\nexport default function M() { return null; }",
    N: "import './M';\nexport default function N() { return null; }",
    Q: "import './R';\nexport default function Q() { return null; }",
    R: 'export default function R() { return null; }',
  };
  const ANSWERS: Record<string, boolean> = { X: true, W: true, Y: true, Z: true, M: true, N: true, Q: false, R: false };
  const project = path.join(scratch, 'search-params');

  // Each order asks a module after a search that passed it while one of its cycle was still open.
  for (const order of ['X W Q R Y Z M N', 'W X M N R Q Z Y', 'N M Q R W X']) {
    test(`asked in the order ${order}, each answer holds whatever was asked before it`, () => {
      mkdirSync(path.join(project, 'src/pages'), { recursive: true });
      for (const [name, text] of Object.entries(MODULES)) writeFileSync(path.join(project, `src/pages/${name}.tsx`), text);
      const safety = new ServerSafety(new ProjectModules(project, []));
      const names = order.split(' ');
      assert.deepEqual(
        names.map((name) => [name, safety.usesSearchParams(`./pages/${name}`)]),
        names.map((name) => [name, ANSWERS[name]]),
      );
    });
  }
});
