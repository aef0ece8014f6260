import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdir, readdir, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { ENGINE_SCRIPT, LAUNCHER, plainEnv, runLauncher } from '../../../test/support/engine.js';
import { copyFixture } from './project-helpers.js';
import { listFiles, treeDigest, writeTree } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

const TARGET = 'next-app';
const NOT_EMPTY = `❌ Migration failed: Target directory ${TARGET} already exists and is not empty (pass --force to replace it)\n`;

/** The basic fixture as `shop` in a fresh folder, with the folder's entries and the source's digest before the run. */
async function project(setup?: (root: string, source: string) => Promise<void>) {
  const { root, project: source } = await copyFixture('basic');
  roots.push(root);
  await setup?.(root, source);
  return { root, source, entries: await readdir(root), sourceDigest: await treeDigest(source), targetDigest: await digestIfThere(path.join(root, TARGET)) };
}

async function digestIfThere(folder: string) {
  return existsSync(folder) ? treeDigest(folder).catch(() => 'not a folder') : undefined;
}

/**
 * What a run may leave beside the source: the target, and nothing else. No staging folder stays
 * behind, and the source is byte for byte as it was.
 */
async function assertNothingAstray(before: Awaited<ReturnType<typeof project>>, targetThere: boolean, into = TARGET) {
  const expected = new Set(before.entries);
  if (targetThere) expected.add(into.split('/')[0]);
  assert.deepEqual((await readdir(before.root)).sort(), [...expected].sort());
  assert.deepEqual(await treeDigest(before.source), before.sourceDigest, 'the source changed');
}

type TargetState = 'absent' | 'unchanged' | 'migrated';

interface Case {
  name: string;
  setup?: (root: string, source: string) => Promise<void>;
  /** The target folder, when not next-app. */
  into?: string;
  args: string[];
  status: number;
  stderr?: string | RegExp;
  stdout?: RegExp;
  target: TargetState;
  check?: (target: string, root: string) => Promise<void>;
}

// Past the size the codemods take on, and with what they would change (an import.meta.env read).
// "Café" in Latin-1, in a file a codemod would rewrite (it reads the browser): a rewrite would turn é into U+FFFD.
const LATIN1_SOURCE = Buffer.from("import { useState } from 'react';\nexport const Caption = () => { const [t] = useState('Caf\xe9'); return <p onClick={() => alert(t)}>{t}</p>; };\n", 'latin1');
const LARGE_SOURCE = `export const mode = import.meta.env.VITE_MODE;\nexport const rows = [\n${'  { id: 1, name: "row" },\n'.repeat(24_000)}];\n`;

const nonEmptyTarget = (root: string) => writeTree(path.join(root, TARGET), { 'keep.txt': 'mine\n', 'src/pages/Old.tsx': 'old\n' });

const cases: Case[] = [
  { name: 'a target that is not empty is refused', setup: nonEmptyTarget, args: ['-y'], status: 1, stderr: NOT_EMPTY, target: 'unchanged' },
  { name: 'a target that is not empty is refused in a dry run too', setup: nonEmptyTarget, args: ['-d'], status: 1, stderr: NOT_EMPTY, target: 'unchanged' },
  {
    name: 'a target that is not empty is refused before the question',
    setup: nonEmptyTarget,
    args: [],
    status: 1,
    stderr: NOT_EMPTY,
    target: 'unchanged',
  },
  { name: 'an empty target folder is used', setup: (root) => mkdir(path.join(root, TARGET)), args: ['-y'], status: 0, stderr: '', target: 'migrated' },
  {
    name: '--force replaces a target that is not empty as a whole',
    setup: nonEmptyTarget,
    args: ['-y', '--force'],
    status: 0,
    stderr: '',
    target: 'migrated',
    check: async (target) => {
      assert.ok(!existsSync(path.join(target, 'keep.txt')), 'nothing of the old target is merged in');
      assert.ok(!existsSync(path.join(target, 'src/components/Old.tsx')));
    },
  },
  {
    name: 'a file in place of the target is refused',
    setup: (root) => writeFile(path.join(root, TARGET), 'a file\n'),
    args: ['-y', '--force'],
    status: 1,
    stderr: `❌ Migration failed: Target ${TARGET} exists and is not a directory\n`,
    target: 'unchanged',
  },
  {
    name: 'a run that fails midway leaves no target',
    setup: (_root, source) => writeFile(path.join(source, 'package.json'), '{ "name": '),
    args: ['-y'],
    status: 1,
    stderr: /^❌ Migration failed: .*shop\/package\.json.*\n {3}Nothing was written: next-app was left as it was\.\n$/,
    target: 'absent',
  },
  {
    name: 'a run that fails before writing leaves no folder made for the target',
    setup: (root) => rm(path.join(root, 'shop', 'package.json')),
    into: 'deep/er/next-app',
    args: ['-y'],
    status: 1,
    stderr: '❌ Migration failed: Source directory must contain a package.json file\n',
    target: 'absent',
  },
  {
    name: 'links: one inside the project is followed; one out of it, a loop and a broken one are named and not copied',
    setup: async (root, source) => {
      await writeTree(path.join(root, 'outside'), { 'deep/shared.ts': 'export const shared = 1;\n', 'secret.env': 'TOKEN=hush\n' });
      await writeTree(source, { 'lib/inner/util.ts': 'export const util = 1;\n' });
      await symlink(path.join(root, 'outside'), path.join(source, 'src/shared'));
      await symlink('../../outside/secret.env', path.join(source, 'src/secret.env'));
      await symlink('../lib/inner', path.join(source, 'src/inner'));
      await symlink('..', path.join(source, 'src/loop'));
      await symlink('.', path.join(source, 'src/self'));
      await symlink(path.join(root, 'nowhere'), path.join(source, 'src/broken'));
    },
    args: ['-y'],
    status: 0,
    stderr: '',
    stdout: new RegExp(
      [
        String.raw`⚠️ {2}src/broken not copied: it cannot be read \(or is a link that leads nowhere\)`,
        String.raw`⚠️ {2}src/loop not copied: the link leads back into a folder it lies in`,
        String.raw`⚠️ {2}src/secret\.env not copied: it is a link to \.\./\.\./outside/secret\.env, outside the project, whose content stays out of the migrated app`,
        String.raw`⚠️ {2}src/self not copied: the link leads back into a folder it lies in`,
        String.raw`⚠️ {2}src/shared not copied: it is a link to .*/outside, outside the project, whose content stays out of the migrated app`,
      ].join('\n'),
    ),
    target: 'migrated',
    check: async (target, root) => {
      assert.equal(await readFile(path.join(target, 'src/inner/util.ts'), 'utf8'), 'export const util = 1;\n');
      for (const entry of ['src/shared', 'src/secret.env', 'src/loop', 'src/self', 'src/broken']) assert.ok(!existsSync(path.join(target, entry)), entry);
      const copied = await listFiles(target);
      assert.ok(!copied.some((file) => /shared\.ts$|secret/.test(file)), 'no outside content in the target');
      assert.deepEqual(await listFiles(path.join(root, 'outside')), ['deep/shared.ts', 'secret.env']);
    },
  },
  {
    name: 'a page named like a component keeps both, and its route imports the page',
    args: ['-y'],
    status: 0,
    stderr: '',
    stdout: /📝 src\/pages\/Home\.tsx moved to src\/components\/HomePage\.tsx: src\/components already has a module of that name\n/,
    target: 'migrated',
    check: async (target, root) => {
      await mkdir(path.join(root, 'probe'));
      assert.equal((await stat(target)).mode, (await stat(path.join(root, 'probe'))).mode, 'the target has the mode of any new folder');
      assert.match(await readFile(path.join(target, 'src/components/Home.tsx'), 'utf8'), /The old Home component/);
      assert.match(await readFile(path.join(target, 'src/components/HomePage.tsx'), 'utf8'), /Home page from src\/pages/);
      const clientOnly = await readFile(path.join(target, 'src/app/client-only.tsx'), 'utf8');
      assert.match(clientOnly, /from '@\/components\/HomePage'/);
      assert.doesNotMatch(clientOnly, /'@\/components\/Home'/);
    },
  },
  {
    name: 'a dry run names the page it would move under another name, and writes nothing',
    args: ['-d'],
    status: 0,
    stderr: '',
    stdout: /📝 src\/pages\/Home\.tsx moved to src\/components\/HomePage\.tsx: src\/components already has a module of that name\n/,
    target: 'absent',
  },
  {
    name: 'a source too large to transform is copied unchanged, with a warning',
    setup: (_root, source) => writeTree(source, { 'src/data/catalog.ts': LARGE_SOURCE }),
    args: ['-y'],
    status: 0,
    stderr: '',
    stdout: /⚠️ {2}src\/data\/catalog\.ts copied unchanged: at \d+ KB it is too large to transform\n/,
    target: 'migrated',
    check: async (target) => assert.equal(await readFile(path.join(target, 'src/data/catalog.ts'), 'utf8'), LARGE_SOURCE),
  },
  {
    name: 'a source that is not UTF-8 is copied byte for byte, with a warning, never rewritten',
    setup: async (_root, source) => {
      await mkdir(path.join(source, 'src/legacy'), { recursive: true });
      await writeFile(path.join(source, 'src/legacy/Caption.tsx'), LATIN1_SOURCE);
    },
    args: ['-y'],
    status: 0,
    stderr: '',
    stdout: /⚠️ {2}src\/legacy\/Caption\.tsx copied unchanged: it is not UTF-8 text, which the codemods would damage\n/,
    target: 'migrated',
    check: async (target) => assert.deepEqual(await readFile(path.join(target, 'src/legacy/Caption.tsx')), LATIN1_SOURCE),
  },
];

describe('migrate: nothing lost, nothing written astray', () => {
  for (const c of cases) {
    test(c.name, async () => {
      const before = await project(c.setup);
      const into = c.into ?? TARGET;
      const result = runLauncher(['migrate', 'shop', into, ...c.args], { cwd: before.root });
      assert.equal(result.status, c.status, result.stderr);
      if (typeof c.stderr === 'string') assert.equal(result.stderr, c.stderr);
      else if (c.stderr) assert.match(result.stderr, c.stderr);
      if (c.stdout) assert.match(result.stdout, c.stdout);
      assert.doesNotMatch(result.stdout + result.stderr, /vandrel-tmp/, 'the staging folder is never named');
      const target = path.join(before.root, into);
      if (c.target === 'unchanged') assert.deepEqual(await digestIfThere(target), before.targetDigest);
      if (c.target === 'migrated') assert.ok(existsSync(path.join(target, 'src/app/layout.tsx')));
      await assertNothingAstray(before, c.target !== 'absent' && (c.target === 'migrated' || before.targetDigest !== undefined), into);
      await c.check?.(target, before.root);
    });
  }

  for (const [signal, status] of [['SIGINT', 130], ['SIGTERM', 143], ['SIGHUP', 129]] as const) {
    test(`${signal} while the question waits removes the staging folder`, async () => {
      const before = await project();
      const child = spawn(LAUNCHER, ['migrate', 'shop', TARGET], { cwd: before.root, env: plainEnv() });
      let stdout = '';
      let stderr = '';
      child.stderr.on('data', (chunk) => (stderr += chunk));
      const ended = new Promise<number | null>((resolve) => child.on('close', (code) => resolve(code)));
      await new Promise<void>((resolve) => {
        child.stdout.on('data', (chunk) => {
          stdout += chunk;
          if (stdout.includes('Do you want to continue?')) resolve();
        });
      });
      child.kill(signal);
      assert.equal(await ended, status);
      assert.match(stderr, new RegExp(`Interrupted by ${signal}`));
      child.stdin.destroy();
      await assertNothingAstray(before, false);
    });
  }

  // Traced at the system calls: every path the run creates, changes or removes lies in the target or its staging folder.
  const strace = spawnSync('strace', ['-V']).status === 0;
  test('every write of a run lands in its target', { skip: !strace && 'strace is not installed' }, async () => {
    const before = await project();
    const trace = path.join(before.root, '..', `${path.basename(before.root)}.trace`);
    roots.push(trace);
    const traced = spawnSync(
      'strace',
      ['-f', '-qq', '-o', trace, '-e', 'trace=openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,symlink,symlinkat,link,linkat,chmod,fchmodat,truncate',
        // The engine itself: the launcher's own script file is the launcher's business.
        process.execPath, ENGINE_SCRIPT, 'migrate', 'shop', TARGET, '-y'],
      { cwd: before.root, env: plainEnv(), encoding: 'utf8' },
    );
    assert.equal(traced.status, 0, traced.stderr);
    const target = path.join(before.root, TARGET);
    const written: string[] = [];
    for (const line of (await readFile(trace, 'utf8')).split('\n')) {
      const call = /^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)/.exec(line);
      if (!call || Number(call[3]) < 0) continue;
      const [, name, args] = call;
      if ((name === 'openat' || name === 'open') && !/O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/.test(args)) continue;
      for (const [, quoted] of args.matchAll(/"((?:[^"\\]|\\.)*)"/g)) written.push(path.resolve(before.root, quoted));
    }
    const astray = written.filter((file) => !file.startsWith(`${target}/`) && file !== target && !file.startsWith(`${target}.vandrel-tmp-`) && !file.startsWith('/dev/'));
    assert.deepEqual(astray, []);
    await assertNothingAstray(before, true);
  });
});
