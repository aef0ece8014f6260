import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { LAUNCHER, plainEnv, runLauncher } from '../../../test/support/engine.js';
import { copyFixture } from '../../migration/test/project-helpers.js';
import { treeDigest } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

/** A copy of the basic fixture project as `shop`, with `app` in place of its App.tsx when given. */
async function basicProject(app?: string) {
  const { root, project } = await copyFixture('basic');
  roots.push(root);
  if (app !== undefined) await writeFile(path.join(project, 'src/App.tsx'), app);
  return { root, source: await treeDigest(project) };
}

describe('a reader that stops reading early', () => {
  const BROKEN_APP = 'export default function App( { return <div/> }\n';
  const cases = [
    { name: 'a migration that succeeds still completes and ends with 0', app: undefined, status: 0, stderr: '' },
    {
      name: 'a migration that fails after printing still ends with 1',
      app: BROKEN_APP,
      status: 1,
      stderr: '❌ Migration failed: shop/src/App.tsx: Unexpected token, expected "," (1:42)\n',
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const [project, reference] = [await basicProject(c.app), await basicProject(c.app)];
      // The same run with a reader that takes every line shows what the whole run leaves behind.
      assert.equal(runLauncher(['migrate', 'shop', 'out', '-y'], { cwd: reference.root }).status, c.status);

      const script = '"$0" migrate shop out -y | head -n 5 >/dev/null; exit "${PIPESTATUS[0]}"';
      const piped = spawnSync('bash', ['-c', script, LAUNCHER], {
        cwd: project.root,
        env: plainEnv(),
        encoding: 'utf8',
        timeout: 60_000,
      });
      assert.equal(piped.stderr, c.stderr);
      assert.equal(piped.status, c.status);
      assert.deepEqual(await treeDigest(path.join(project.root, 'shop')), project.source, 'the source is unchanged');
      assert.deepEqual(await treeDigest(project.root), await treeDigest(reference.root));
    });
  }
});

describe('an interrupt, terminate or hang-up signal', () => {
  for (const [signal, status] of [['SIGINT', 130], ['SIGTERM', 143], ['SIGHUP', 129]] as const) {
    test(`${signal} stops the run with a line on standard error and status ${status}`, async () => {
      const { root, source } = await basicProject();
      // Without --yes the run waits at its question, which is as far as it gets before the signal.
      const child = spawn(LAUNCHER, ['migrate', 'shop', 'out'], { cwd: root, env: plainEnv(), stdio: 'pipe' });
      let stdout = '';
      let stderr = '';
      child.stderr.on('data', (chunk) => (stderr += chunk));
      await new Promise<void>((resolve) => {
        child.stdout.on('data', (chunk) => {
          stdout += chunk;
          if (stdout.includes('Do you want to continue?')) resolve();
        });
      });
      child.kill(signal);
      const ended = await new Promise<number | null>((resolve) => child.on('close', resolve));
      assert.equal(stderr, `❌ Interrupted by ${signal}: the run stopped before its end\n`);
      assert.equal(ended, status);
      assert.deepEqual(await treeDigest(path.join(root, 'shop')), source, 'the source is unchanged');
    });
  }
});
