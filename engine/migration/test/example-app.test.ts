import assert from 'node:assert/strict';
import { cp, readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, test } from 'node:test';
import { REPO_ROOT, runLauncher } from '../../../test/support/engine.js';
import { copyProject } from './project-helpers.js';
import { listFiles, treeDigest } from '../../../test/support/tree.js';

// The whole migrated example app, file by file. A change in any codemod, template or scaffolding step
// that reaches the example shows here. After a deliberate change, refresh it with
// UPDATE_EXPECTED=1 node scripts/run-tests.mjs engine/migration/test/example-app.test.ts
const EXPECTED = path.join(import.meta.dirname, 'fixtures', 'vite-shop-migrated');

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

test('migrating the example app gives exactly the expected Next.js project', async () => {
  const { root, project } = await copyProject(path.join(REPO_ROOT, 'examples/vite-shop'), 'vite-shop');
  roots.push(root);
  const before = await treeDigest(project);
  const result = runLauncher(['migrate', 'vite-shop', 'next-app', '-y'], { cwd: root });
  assert.equal(result.status, 0, result.stderr);
  assert.equal(result.stderr, '');
  const target = path.join(root, 'next-app');

  if (process.env.UPDATE_EXPECTED) {
    await rm(EXPECTED, { recursive: true, force: true });
    await cp(target, EXPECTED, { recursive: true });
  }

  const files = await listFiles(target);
  assert.deepEqual(files, await listFiles(EXPECTED));
  for (const file of files) {
    const [actual, expected] = await Promise.all([readFile(path.join(target, file), 'utf8'), readFile(path.join(EXPECTED, file), 'utf8')]);
    assert.equal(actual, expected, `${file} differs from the expected migration`);
  }
  assert.deepEqual(await treeDigest(project), before);
});
