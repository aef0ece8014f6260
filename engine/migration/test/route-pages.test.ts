import assert from 'node:assert/strict';
import { lstat, mkdir, readFile, rm, symlink } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { runMigration } from '../../../test/support/migration.js';
import { assertLinesInOrder, copyFixture, copyProject, recordedCreates } from './project-helpers.js';
import { listFiles, treeDigest, writeTree } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

async function routesProject() {
  const { root, project } = await copyFixture('routes', 'app');
  roots.push(root);
  return { root, project, before: await treeDigest(project) };
}

const APP_FILES = [
  'src/app/admin/layout.tsx',
  'src/app/admin/page.tsx',
  'src/app/admin/users/[userId]/page.tsx',
  'src/app/client-only.tsx',
  'src/app/error.tsx',
  'src/app/globals.css',
  'src/app/layout.tsx',
  'src/app/loading.tsx',
  'src/app/not-found.tsx',
  'src/app/page.tsx',
  'src/app/providers.tsx',
  'src/app/staff/page.tsx',
];

describe('migrate: routes become the src/app tree', () => {
  test('index, guarded layout, lazy nested page, redirect and catch-all; the source stays as it was', async () => {
    const { root, project, before } = await routesProject();
    const result = await runMigration(root, 'app', 'next', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '📊 Enhanced analysis found 4 routes',
      '  📄 / → Index',
      '  📄 /admin/users/:userId → Users (with layout)',
      '  📄 /staff → Navigate (redirect to /admin)',
      '  📄 * → Missing',
    ]);
    const target = path.join(root, 'next');
    const files = await listFiles(path.join(target, 'src/app'));
    assert.deepEqual(files, APP_FILES.map((file) => file.slice('src/app/'.length)).sort());
    const read = (file: string) => readFile(path.join(target, file), 'utf8');
    const clientOnly = await read('src/app/client-only.tsx');
    for (const line of [
      // The guard reads the browser while it renders and stays there; the pages render on the server.
      "const RequireAdmin = dynamic(() => import('@/components/RequireAdmin'), { ssr: false });",
      // A page the app loaded lazily keeps a chunk of its own, and still renders on the server.
      "const Users = dynamic(() => import('@/components/admin/Users'));",
      "import { Missing } from '@/components/Missing';",
      '    <RequireAdmin><AdminLayout>{children}</AdminLayout></RequireAdmin>',
    ]) {
      assert.ok(clientOnly.split('\n').includes(line), `client-only.tsx lacks ${line}\n${clientOnly}`);
    }
    assert.match(await read('src/app/page.tsx'), /title: \{ absolute: 'Front desk' \}/);
    // Titles without a Helmet title of their own end with the name index.html gave the app.
    assert.match(await read('src/app/layout.tsx'), /template: '%s \| Staff & Admin'/);
    assert.match(await read('src/app/staff/page.tsx'), /redirect\('\/admin'\)/);
    assert.match(await read('src/app/providers.tsx'), /<SessionProvider>\s*\{children\}\s*<\/SessionProvider>/);
    assert.ok(!(await listFiles(target)).includes('src/pages/Index.tsx'), 'pages moved to components');
    assert.deepEqual(await treeDigest(project), before, 'the source project is byte for byte as it was');
  });

  test('a dry run records the planned tree and writes nothing', async () => {
    const { root } = await routesProject();
    const before = await treeDigest(root);
    const result = await runMigration(root, 'app', 'next', { dryRun: true });
    assert.equal(result.status, 0, result.stderr);
    const created = recordedCreates(result.stdout).filter((file) => file.startsWith('next/src/app/'));
    assert.deepEqual([...created].sort(), APP_FILES.map((file) => `next/${file}`).sort());
    assert.deepEqual(await treeDigest(root), before, 'nothing on disk changed');
  });

  test('a target whose src/app links elsewhere is refused, and replaced whole with --force', async () => {
    const { root, project, before } = await routesProject();
    await mkdir(path.join(root, 'elsewhere'));
    await mkdir(path.join(root, 'next/src'), { recursive: true });
    await symlink(path.join(root, 'elsewhere'), path.join(root, 'next/src/app'));
    const refused = await runMigration(root, 'app', 'next', { yes: true });
    assert.equal(refused.status, 1);
    assert.match(refused.failure ?? '', /Target directory next already exists and is not empty/);
    const forced = await runMigration(root, 'app', 'next', { yes: true, force: true });
    assert.equal(forced.status, 0, forced.stderr);
    assert.ok((await lstat(path.join(root, 'next/src/app'))).isDirectory());
    assert.deepEqual(await listFiles(path.join(root, 'elsewhere')), []);
    assert.deepEqual(await treeDigest(project), before, 'the source project is byte for byte as it was');
  });
});

describe('migrate: routes found from the entry', () => {
  const EXAMPLES = path.resolve(import.meta.dirname, '../../../examples');

  test('a feature-sliced app keeps src/app as it was; the pages go in a root app/ folder', async () => {
    const { root, project } = await copyProject(path.join(EXAMPLES, 'sliced-studio'), 'app');
    roots.push(root);
    const before = await treeDigest(project);
    const result = await runMigration(root, 'app', 'next', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '🧭 Routes found from src/app/main.tsx: src/app/App.tsx, src/app/main.tsx, src/app/router/router.tsx',
      "📂 src/app holds the app's own files, so the Next.js pages go in a root app/ folder (Next.js then leaves src/app alone)",
      '📊 Enhanced analysis found 4 routes',
      '  📄 /classes/:classId → ClassDetailPage',
      '🔗 Aliases only vite.config declared, now in tsconfig.json paths: @pages, @shared',
    ]);
    const target = path.join(root, 'next');
    const read = (file: string) => readFile(path.join(target, file), 'utf8');
    // The app's own files stay where they were, as the codemods leave them (a client directive added).
    for (const own of ['src/app/layout.tsx', 'src/app/providers/index.tsx', 'src/app/App.tsx']) {
      assert.equal((await read(own)).replace(/^'use client';\n\n/, ''), await readFile(path.join(project, own), 'utf8'), `${own} is the app's own`);
    }
    assert.ok((await listFiles(path.join(target, 'app'))).includes('classes/[classId]/page.tsx'));
    assert.match(await read('app/classes/[classId]/page.tsx'), /from '\.\.\/\.\.\/client-only'/);
    assert.match(await read('app/layout.tsx'), /^import '@\/app\/styles\/index\.css';$/m);
    const tsconfig = JSON.parse(await read('tsconfig.json'));
    assert.deepEqual(tsconfig.compilerOptions.paths['@pages/*'], ['./src/components/*']);
    assert.ok(tsconfig.include.includes('app/**/*.tsx') && tsconfig.exclude.includes('src/app/router/router.tsx'));
    assert.deepEqual(await treeDigest(project), before, 'the source project is byte for byte as it was');
  });

  test('a React Router 5 <Switch> app is refused, naming the file', async () => {
    const { root, project } = await copyFixture('routes', 'app');
    roots.push(root);
    await rm(path.join(project, 'src/App.tsx'));
    await writeTree(project, {
      'src/main.tsx': `import { createRoot } from 'react-dom/client';
import { BrowserRouter, Switch, Route } from 'react-router-dom';
import Home from './Home';
createRoot(document.getElementById('root')!).render(<BrowserRouter><Switch><Route path="/" component={Home} /></Switch></BrowserRouter>);
`,
    });
    const before = await treeDigest(project);
    const result = await runMigration(root, 'app', 'next', { yes: true });
    assert.equal(result.status, 1);
    assert.match(result.failure ?? '', /^src\/main\.tsx:4: <Switch> is React Router 5/);
    assert.ok(!(await listFiles(root)).some((file) => file.startsWith('next/')), 'no target left behind');
    assert.deepEqual(await treeDigest(project), before, 'the source project is byte for byte as it was');
  });
});
