import assert from 'node:assert/strict';
import { test } from 'node:test';
import { planMovedPageImports } from '../enhanced/moved-page-imports.js';
import { planPageMoves } from '../enhanced/page-moves.js';

test('every import of a moved page follows it, by the kind of path it used, and nothing else changes', () => {
  const files = [
    'src/components/Home.tsx',
    'src/components/Nav.tsx',
    'src/pages/Home.tsx',
    'src/pages/About.tsx',
    'src/pages/admin/index.tsx',
    'src/pages/admin/Users.tsx',
    'src/router/index.tsx',
  ];
  const sources = [
    // An unused data router: relative imports, one of a folder's index, one with its extension.
    { file: 'src/router/index.tsx', text: "import Home from '../pages/Home';\nimport Admin from '../pages/admin';\nconst About = lazy(() => import('../pages/About.tsx'));" },
    // Aliases that name src/, and a component of the same name that stays where it is.
    { file: 'src/components/Nav.tsx', text: "import Users from '@/pages/admin/Users';\nimport About from '/src/pages/About';\nimport HomeCard from './Home';" },
    // A page that moved: its renamed neighbour follows, the modules beside it keep their names.
    { file: 'src/pages/About.tsx', text: "import Home from './Home';\nimport Nav from '../components/Nav';\nimport Users from './admin/Users';" },
  ];
  const rewrites = planMovedPageImports(files, sources, planPageMoves(files));
  assert.deepEqual(
    Object.fromEntries([...rewrites].map(([file, map]) => [file, Object.fromEntries(map)])),
    {
      'src/router/index.tsx': {
        '../pages/Home': '../components/HomePage',
        '../pages/admin': '../components/admin',
        '../pages/About.tsx': '../components/About.tsx',
      },
      'src/components/Nav.tsx': { '@/pages/admin/Users': '@/components/admin/Users', '/src/pages/About': '/src/components/About' },
      'src/pages/About.tsx': { './Home': './HomePage' },
    },
  );
});
