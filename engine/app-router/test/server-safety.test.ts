import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { ServerSafety } from '../server-safety.js';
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
