import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { runMigration, type MigrationRunOptions } from '../../../test/support/migration.js';
import { assertLinesInOrder, copyFixture, recordedCreates } from './project-helpers.js';
import { treeDigest, writeTree } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

/** The basic fixture with `extra` files written into it, and its digest before any run. */
async function shopWith(extra: Record<string, string> = {}) {
  const { root, project } = await copyFixture('basic');
  roots.push(root);
  await writeTree(project, extra);
  return { root, project, before: await treeDigest(project) };
}

const LEFT_BY_HAND = {
  'src/pages/Product.tsx': [
    "import { useLoaderData, useNavigate } from 'react-router-dom';",
    'export default function Product() {',
    '  const product = useLoaderData() as { id: string };',
    '  const navigate = useNavigate();',
    "  return <button onClick={() => navigate('/cart', { state: product })}>Buy</button>;",
    '}',
    '',
  ].join('\n'),
  'src/lib/modules.ts': "export const modules = import.meta.glob('./plugins/*.ts');\n",
};

describe('migrate: what is left by hand', () => {
  test('a real run writes MIGRATION_CHECKLIST.md and names each place in the closing report', async () => {
    const { root, project, before } = await shopWith(LEFT_BY_HAND);
    const result = await runMigration(root, 'shop', 'out', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '🔗 Next Steps:',
      '📋 Left to finish by hand (see MIGRATION_CHECKLIST.md):',
      '  □ src/lib/modules.ts:1  import.meta.glob: Vite glob import',
      '  □ src/pages/Product.tsx:3  useLoaderData: data from a route loader',
      '  □ src/pages/Product.tsx:5  State passed along with a navigation (navigate(to, { state }) or <Link state>)',
      '',
      '⚡ Performance Optimization Tips:',
    ]);
    const checklist = await readFile(path.join(root, 'out/MIGRATION_CHECKLIST.md'), 'utf8');
    for (const place of ['src/lib/modules.ts:1', 'src/pages/Product.tsx:3', 'src/pages/Product.tsx:5']) {
      assert.ok(checklist.includes(`- [ ] \`${place}\``), place);
    }
    assert.deepEqual(await treeDigest(project), before);
  });

  test('a dry run records the checklist file and writes nothing', async () => {
    const { root, project, before } = await shopWith(LEFT_BY_HAND);
    const result = await runMigration(root, 'shop', 'out', { dryRun: true });
    assert.equal(result.status, 0, result.stderr);
    assert.ok(recordedCreates(result.stdout).includes('out/MIGRATION_CHECKLIST.md'));
    assert.ok(!existsSync(path.join(root, 'out')));
    assert.deepEqual(await treeDigest(project), before);
  });

  test('an app with nothing left by hand gets neither the file nor the list', async () => {
    const { root, project, before } = await shopWith();
    const result = await runMigration(root, 'shop', 'out', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assert.ok(!existsSync(path.join(root, 'out/MIGRATION_CHECKLIST.md')));
    assert.ok(!result.stdout.includes('Left to finish by hand'));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate: a React Router framework-mode project is refused', () => {
  const cases: Array<{ sign: string; files: Record<string, string>; flags: string; options: MigrationRunOptions }> = [
    {
      sign: '@react-router/dev in package.json',
      files: { 'package.json': '{ "devDependencies": { "@react-router/dev": "^7.1.0" } }' },
      flags: 'no option',
      options: {},
    },
    { sign: 'react-router.config.ts', files: { 'react-router.config.ts': 'export default { ssr: true };\n' }, flags: '--dry-run', options: { dryRun: true } },
    { sign: 'app/routes.ts', files: { 'app/routes.ts': 'export default [];\n' }, flags: '--legacy -y', options: { legacy: true, yes: true } },
    {
      sign: 'app/routes/home.tsx exports loader',
      files: { 'app/routes/home.tsx': 'export async function loader() {\n  return null;\n}\n' },
      flags: '--legacy --dry-run',
      options: { legacy: true, dryRun: true },
    },
  ];
  for (const c of cases) {
    test(`${c.sign}: ${c.flags} stops before the question with one line, status 1`, async () => {
      const { root, project, before } = await shopWith(c.files);
      const result = await runMigration(root, 'shop', 'out', c.options);
      assert.equal(result.status, 1);
      assert.equal(result.stderr, '');
      assert.match(result.failure ?? '', /^[^\n]*React Router framework mode[^\n]*not migrate[^\n]*$/);
      assert.ok(result.failure?.includes(`(${c.sign})`), result.failure);
      assert.ok(!result.stdout.includes('Pre-flight analysis'), 'nothing measured or asked');
      assert.ok(!existsSync(path.join(root, 'out')));
      assert.deepEqual(await treeDigest(project), before);
    });
  }
});
