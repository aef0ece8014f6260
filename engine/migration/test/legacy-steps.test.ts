import assert from 'node:assert/strict';
import { chmod, lstat, mkdir, mkdtemp, readFile, readdir, readlink, rm, symlink, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { copyProject } from '../legacy/copy-project.js';
import type { LegacyRun } from '../legacy/run-state.js';
import { writeLegacyRoutes } from '../legacy/routes.js';
import { createRunState } from '../run-core.js';
import { captureOutputAsync } from '../../../test/support/console-capture.js';
import { treeDigest, writeTree } from '../../../test/support/tree.js';

const quietly = async <T>(action: () => Promise<T>): Promise<T> => (await captureOutputAsync(action)).result;

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

async function scratch(): Promise<string> {
  const root = await mkdtemp(path.join(os.tmpdir(), 'vandrel-legacy-steps-'));
  roots.push(root);
  return root;
}

function legacyRun(source: string, target: string, dryRun: boolean): LegacyRun {
  return { ...createRunState(source, target, { dryRun }), routes: [] };
}

/** Every entry below `folder` (relative, sorted), folders and links included; links are not followed. */
async function entriesBelow(folder: string, relative = ''): Promise<string[]> {
  const found: string[] = [];
  for (const name of await readdir(path.join(folder, relative))) {
    const entry = path.join(relative, name);
    found.push(entry);
    if ((await lstat(path.join(folder, entry))).isDirectory()) found.push(...(await entriesBelow(folder, entry)));
  }
  return relative === '' ? found.sort() : found;
}

describe('legacy copy', () => {
  test('a dry run lists exactly the entries the real copy makes; links stay links, folders keep their modes', async () => {
    const root = await scratch();
    const source = path.join(root, 'shop');
    const files: Record<string, string> = {
      'package.json': '{}',
      '.env': 'VITE_KEY=1\n',
      'src/index.css': 'body {}\n',
      'src/App.tsx': 'left out\n',
      'src/pages/Home.tsx': 'left out\n',
      'src/components/Card.tsx': 'export {};\n',
      'node_modules/x/index.js': 'left out\n',
      'vite.config.ts': 'left out\n',
      'tools/locked/readme.md': 'kept\n',
      'shared/util.ts': 'export {};\n',
    };
    await writeTree(source, files);
    await mkdir(path.join(source, 'empty'));
    await symlink('Card.tsx', path.join(source, 'src/components/Alias.tsx'));
    await symlink('../shared', path.join(source, 'src/shared'));
    await symlink('../nowhere.ts', path.join(source, 'src/gone.ts'));
    await chmod(path.join(source, 'tools/locked'), 0o555);
    const before = await treeDigest(source);

    const dry = legacyRun(source, path.join(root, 'preview'), true);
    await quietly(() => copyProject(dry));
    const listed = dry.logger.actions.create.map((action) => path.relative(dry.target, action.path));

    const target = path.join(root, 'out');
    await mkdir(target);
    await quietly(() => copyProject(legacyRun(source, target, false)));

    assert.deepEqual(listed, await entriesBelow(target));
    assert.ok(!listed.includes('src/App.tsx') && !listed.includes('vite.config.ts') && !listed.includes('src/pages'));
    assert.ok(!listed.some((entry) => entry.startsWith('node_modules')));
    assert.equal(await readlink(path.join(target, 'src/components/Alias.tsx')), 'Card.tsx');
    assert.equal(await readlink(path.join(target, 'src/shared')), '../shared');
    assert.equal(await readlink(path.join(target, 'src/gone.ts')), '../nowhere.ts');
    assert.equal((await lstat(path.join(target, 'tools/locked'))).mode & 0o777, 0o555);
    assert.equal(await readFile(path.join(target, 'tools/locked/readme.md'), 'utf8'), 'kept\n');
    assert.deepEqual(await treeDigest(source), before);
    await chmod(path.join(source, 'tools/locked'), 0o755);
    await chmod(path.join(target, 'tools/locked'), 0o755);
  });
});

describe('legacy route tree', () => {
  test("when src/app cannot be made, the project's NotFound component is left alone", async () => {
    const target = await scratch();
    await mkdir(path.join(target, 'src', 'components'), { recursive: true });
    await writeFile(path.join(target, 'src', 'app'), '');
    await writeFile(path.join(target, 'src', 'components', 'NotFound.tsx'), 'converted');
    const { files } = createRunState(target, target, {});
    await assert.rejects(writeLegacyRoutes(target, [], files));
    assert.equal(await readFile(path.join(target, 'src', 'components', 'NotFound.tsx'), 'utf8'), 'converted');
  });
});
