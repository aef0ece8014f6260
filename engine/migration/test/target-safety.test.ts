import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { chmod, mkdir, readdir, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { ENGINE_SCRIPT, LAUNCHER, plainEnv, runLauncher } from '../../../test/support/engine.js';
import { copyFixture } from './project-helpers.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { runMigration, type MigrationRunOptions } from '../../../test/support/migration.js';
import { listFiles, treeDigest, writeTree } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

const TARGET = 'next-app';
const NOT_EMPTY = `Target directory ${TARGET} already exists and is not empty (pass --force to replace it)`;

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
async function assertNothingAstray(before: Awaited<ReturnType<typeof project>>, targetThere: boolean, into = TARGET, leftBeside: string[] = []) {
  const expected = new Set(before.entries.filter((entry) => !/\.vandrel-tmp-/.test(entry) || leftBeside.some((kept) => entry.startsWith(kept))));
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
  options: MigrationRunOptions;
  status: number;
  /** What the closing failure line says, after "Migration failed: "; none for a run that succeeds. */
  failure?: string | RegExp;
  stdout?: RegExp;
  target: TargetState;
  check?: (target: string, root: string) => Promise<void>;
  /** The output names a staging folder (one left by another run). */
  namesStaging?: boolean;
  /** Entries beside the target, by the start of their names, that the run must leave where they are. */
  leftBeside?: string[];
  /** What the run prints on standard error besides its failure line; nothing unless given. */
  stderr?: RegExp;
  /** Run as a user the folder modes hold back (the tests may run as the superuser, whom they do not). */
  withoutSuperuser?: boolean;
}

// Past the size the codemods take on, and with what they would change (an import.meta.env read).
// "Café" in Latin-1, in a file a codemod would rewrite (it reads the browser): a rewrite would turn é into U+FFFD.
const LATIN1_SOURCE = Buffer.from("import { useState } from 'react';\nexport const Caption = () => { const [t] = useState('Caf\xe9'); return <p onClick={() => alert(t)}>{t}</p>; };\n", 'latin1');
const LARGE_SOURCE = `export const mode = import.meta.env.VITE_MODE;\nexport const rows = [\n${'  { id: 1, name: "row" },\n'.repeat(24_000)}];\n`;

/** Ordinary app files whose names the copy once left out at any depth. */
const NAMED_LIKE_SCAFFOLDING = ['src/lib/build/info.ts', 'src/components/dist/Widget.tsx', 'src/components/main.tsx', 'public/docs/index.html', 'src/changes.log'];

// Asset names a disk allows: one that would run as code in a template literal, one with both quotes'
// neighbours and a "?", one with a line separator (written escaped in the import, as source must).
const CODE_NAME = 'logo${console.log(`RAN`)||``}.svg';
const QUOTE_NAME = "it's?.svg";
const SEPARATOR_NAME = 'notes\u2028x.md';
const ASSETS_SOURCE = [
  `import odd from './../assets/${CODE_NAME}?url';`,
  `import quoted from "../assets/${QUOTE_NAME}?url";`,
  "import notes from '../assets/notes\\u2028x.md?raw';",
  'export const Assets = () => <img src={odd} srcSet={quoted} alt={notes} />;',
  '',
].join('\n');

/** A stand-in's default export, run with nothing it could reach besides process.env. */
function runModule(text: string): unknown {
  const noCode = () => assert.fail('the stand-in ran code');
  return new Function('process', 'console', text.replace(/^export default /m, 'return '))({ env: {} }, { log: noCode });
}

// A live process other than the run, which works in this one: the test runner that started this file.
const LIVE_PID = process.ppid;

/** The id of a process that has ended. */
function deadPid(): number {
  return Number(spawnSync(process.execPath, ['-e', 'process.stdout.write(String(process.pid))'], { encoding: 'utf8' }).stdout);
}

const nonEmptyTarget = (root: string) => writeTree(path.join(root, TARGET), { 'keep.txt': 'mine\n', 'src/pages/Old.tsx': 'old\n' });

const cases: Case[] = [
  { name: 'a target that is not empty is refused', setup: nonEmptyTarget, options: { yes: true }, status: 1, failure: NOT_EMPTY, target: 'unchanged' },
  { name: 'a target that is not empty is refused in a dry run too', setup: nonEmptyTarget, options: { dryRun: true }, status: 1, failure: NOT_EMPTY, target: 'unchanged' },
  {
    name: 'a target that is not empty is refused before the question',
    setup: nonEmptyTarget,
    options: {},
    status: 1,
    failure: NOT_EMPTY,
    target: 'unchanged',
  },
  { name: 'an empty target folder is used', setup: (root) => mkdir(path.join(root, TARGET)), options: { yes: true }, status: 0, target: 'migrated' },
  {
    name: '--force replaces a target that is not empty as a whole',
    setup: nonEmptyTarget,
    options: { yes: true, force: true },
    status: 0,
    target: 'migrated',
    check: async (target) => {
      assert.ok(!existsSync(path.join(target, 'keep.txt')), 'nothing of the old target is merged in');
      assert.ok(!existsSync(path.join(target, 'src/components/Old.tsx')));
    },
  },
  {
    name: 'a file in place of the target is refused',
    setup: (root) => writeFile(path.join(root, TARGET), 'a file\n'),
    options: { yes: true, force: true },
    status: 1,
    failure: `Target ${TARGET} exists and is not a directory`,
    target: 'unchanged',
  },
  {
    name: 'a run that fails midway leaves no target',
    setup: (_root, source) => writeFile(path.join(source, 'package.json'), '{ "name": '),
    options: { yes: true },
    status: 1,
    failure: /^.*shop\/package\.json.*\n {3}Nothing was written: next-app was left as it was\.$/,
    target: 'absent',
  },
  {
    name: 'a run that fails before writing leaves no folder made for the target',
    setup: (root) => rm(path.join(root, 'shop', 'package.json')),
    into: 'deep/er/next-app',
    options: { yes: true },
    status: 1,
    failure: 'Source directory must contain a package.json file',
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
    options: { yes: true },
    status: 0,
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
    options: { yes: true },
    status: 0,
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
    options: { dryRun: true },
    status: 0,
    stdout: /📝 src\/pages\/Home\.tsx moved to src\/components\/HomePage\.tsx: src\/components already has a module of that name\n/,
    target: 'absent',
  },
  {
    name: 'a source too large to transform is copied unchanged, with a warning',
    setup: (_root, source) => writeTree(source, { 'src/data/catalog.ts': LARGE_SOURCE }),
    options: { yes: true },
    status: 0,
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
    options: { yes: true },
    status: 0,
    stdout: /⚠️ {2}src\/legacy\/Caption\.tsx copied unchanged: it is not UTF-8 text, which the codemods would damage\n/,
    target: 'migrated',
    check: async (target) => assert.deepEqual(await readFile(path.join(target, 'src/legacy/Caption.tsx')), LATIN1_SOURCE),
  },
  {
    name: 'scaffolding is left out only at the root: files of the same names deeper in the app are copied, every other file is accounted for',
    setup: async (_root, source) => {
      await writeTree(source, {
        ...Object.fromEntries(NAMED_LIKE_SCAFFOLDING.map((file) => [file, `// ${file}\n`])),
        'dist/assets/index.js': 'built\n',
        'build/out.js': 'built\n',
        'npm-debug.log': 'log\n',
        'packages/ui/node_modules/dep/index.js': 'installed\n',
        'vendor/deps/left-pad/index.js': 'vendored\n',
      });
      // A workspace's node_modules is often a link: it stays out like a real one.
      await symlink('vendor/deps', path.join(source, 'node_modules'));
    },
    options: { yes: true },
    status: 0,
    stdout: /⚠️ {2}packages\/ui\/node_modules not copied: installed packages and git data are not source\n/,
    target: 'migrated',
    check: async (target, root) => {
      for (const file of NAMED_LIKE_SCAFFOLDING) assert.equal(await readFile(path.join(target, file), 'utf8'), `// ${file}\n`, file);
      for (const entry of ['dist', 'build', 'npm-debug.log', 'index.html', 'vite.config.ts', 'src/main.tsx', 'packages/ui/node_modules', 'node_modules']) {
        assert.ok(!existsSync(path.join(target, entry)), entry);
      }
      // Every source file is in the target, or is scaffolding a Next.js project replaces, or moved by a named rule.
      const copied = new Set(await listFiles(target));
      const replaced = /^(dist|build|node_modules|packages\/ui\/node_modules)\/|^(node_modules|index\.html|vite\.config\.ts|npm-debug\.log|src\/main\.tsx|src\/vite-env\.d\.ts|src\/App\.(tsx|css)|tsconfig\.(app|node)\.json|\.eslintrc\.cjs)$/;
      const moved: Record<string, string> = { 'src/pages/Home.tsx': 'src/components/HomePage.tsx', 'src/pages/About.tsx': 'src/components/About.tsx', 'postcss.config.js': 'postcss.config.vite.js' };
      const lost = (await listFiles(path.join(root, 'shop'))).filter((file) => !copied.has(file) && !replaced.test(file) && !copied.has(moved[file]));
      assert.deepEqual(lost, []);
    },
  },
  ...(['-y', '-d'] as const).map((mode): Case => ({
    name: `a FIFO named like a source is named and skipped, never read (${mode === '-d' ? 'dry run' : 'real run'})`,
    setup: async (_root, source) => {
      await mkdir(path.join(source, 'src/lib'), { recursive: true });
      spawnSync('mkfifo', [path.join(source, 'src/lib/pipe.ts')]);
    },
    options: mode === '-d' ? { dryRun: true } : { yes: true },
    status: 0,
    stdout: /⚠️ {2}src\/lib\/pipe\.ts not copied: it is not a regular file or folder \(a FIFO, a socket or a device\)\n/,
    target: mode === '-d' ? 'absent' : 'migrated',
    check: async (target) => assert.ok(!existsSync(path.join(target, 'src/lib/pipe.ts'))),
  })),
  ...(['-y', '-d'] as const).map((mode): Case => ({
    name: `assets whose names hold code, quotes, "?" and line separators are read through ?url and ?raw as themselves (${mode === '-d' ? 'dry run' : 'real run'})`,
    setup: (_root, source) =>
      writeTree(source, {
        [`src/assets/${CODE_NAME}`]: '<svg/>\n',
        [`src/assets/${QUOTE_NAME}`]: '<svg/>\n',
        [`src/assets/${SEPARATOR_NAME}`]: 'Be kind.\n',
        'src/components/Assets.tsx': ASSETS_SOURCE,
      }),
    options: mode === '-d' ? { dryRun: true } : { yes: true },
    status: 0,
    stdout: mode === '-d' ? /➕ Would create: next-app\/public\/assets\/it's\?\.svg $/m : /📦 Copied src\/assets\/it's\?\.svg to public\/assets\/it's\?\.svg \(for its \?url import\)/,
    target: mode === '-d' ? 'absent' : 'migrated',
    check: async (target) => {
      if (mode === '-d') return;
      const stand = (file: string) => readFile(path.join(target, 'src/assets', file), 'utf8');
      assert.equal(runModule(await stand(`${CODE_NAME}.url.ts`)), `/assets/${encodeURIComponent(CODE_NAME)}`);
      assert.equal(runModule(await stand(`${QUOTE_NAME}.url.ts`)), "/assets/it's%3F.svg");
      assert.equal(runModule(await stand(`${SEPARATOR_NAME}.raw.ts`)), 'Be kind.\n');
      assert.equal(await readFile(path.join(target, 'public/assets', CODE_NAME), 'utf8'), '<svg/>\n');
      const assets = await readFile(path.join(target, 'src/components/Assets.tsx'), 'utf8');
      assert.doesNotMatch(assets, /\?url|\?raw/);
      assert.ok(bareParse('tsx', assets));
      const checklist = await readFile(path.join(target, 'MIGRATION_CHECKLIST.md'), 'utf8');
      for (const line of [1, 2, 3]) assert.ok(checklist.includes(`src/components/Assets.tsx:${line}`), `line ${line}`);
    },
  })),
  ...(['-y', '-d'] as const).map((mode): Case => ({
    name: `a folder of sources that cannot be read ends the run with status 1, named, and no success line (${mode === '-d' ? 'dry run' : 'real run'})`,
    setup: (_root, source) => chmod(path.join(source, 'src/pages'), 0o000),
    options: mode === '-d' ? { dryRun: true } : { yes: true },
    withoutSuperuser: true,
    status: 1,
    stdout: /⚠️ {2}src\/pages not copied: it cannot be read/,
    stderr: /^ {3}• src\/pages could not be read, and the migrated app needs the sources it holds: make it readable and run again$/m,
    target: mode === '-d' ? 'absent' : 'migrated',
  })),
  {
    name: "the app's own files at the names of generated ones are kept aside, with a line each",
    setup: (_root, source) =>
      writeTree(source, {
        'next.config.js': '// my next config\n',
        'next-env.d.ts': '// my declarations\n',
        'postcss.config.vite.js': '// taken already\n',
        'src/components/router-compat.tsx': '// my compat\n',
        'src/components/Nav.tsx': "import { NavLink } from 'react-router-dom';\nexport const Nav = () => <NavLink to=\"/\">Home</NavLink>;\n",
      }),
    options: { yes: true },
    status: 0,
    stdout: new RegExp(
      [
        String.raw`📝 postcss\.config\.js of the app kept as postcss\.config\.vite2\.js: a generated file takes its name \(carry over anything of yours by hand\)`,
        String.raw`[^]*📝 src/components/router-compat\.tsx of the app kept as src/components/router-compat\.vite\.tsx: `,
        String.raw`[^]*📝 next\.config\.js of the app kept as next\.config\.vite\.js: `,
        String.raw`[^]*📝 next-env\.d\.ts of the app kept as next-env\.vite\.d\.ts: `,
      ].join(''),
    ),
    target: 'migrated',
    check: async (target, root) => {
      const source = path.join(root, 'shop');
      assert.equal(await readFile(path.join(target, 'next.config.vite.js'), 'utf8'), '// my next config\n');
      assert.equal(await readFile(path.join(target, 'next-env.vite.d.ts'), 'utf8'), '// my declarations\n');
      assert.equal(await readFile(path.join(target, 'postcss.config.vite.js'), 'utf8'), '// taken already\n');
      assert.equal(await readFile(path.join(target, 'postcss.config.vite2.js'), 'utf8'), await readFile(path.join(source, 'postcss.config.js'), 'utf8'));
      assert.match(await readFile(path.join(target, 'next.config.js'), 'utf8'), /nextConfig/);
      assert.equal(await readFile(path.join(target, 'src/components/router-compat.vite.tsx'), 'utf8'), '// my compat\n');
      assert.match(await readFile(path.join(target, 'src/components/router-compat.tsx'), 'utf8'), /export function NavLink/);
    },
  },
  {
    name: 'a staging folder of a killed run is removed and named; one of a live run refuses the run; others are left alone',
    setup: async (root) => {
      await writeTree(path.join(root, `${TARGET}.vandrel-tmp-${deadPid()}-a1B2c3`), { 'src/half.ts': 'half\n' });
      await writeTree(path.join(root, `${TARGET}.vandrel-tmp-q9W8e7`), { 'kept.txt': 'not provably ours\n' });
      await writeTree(path.join(root, `other.vandrel-tmp-${deadPid()}-a1B2c3`), { 'kept.txt': 'another target\n' });
    },
    options: { yes: true },
    status: 0,
    stdout: /🧹 Removed next-app\.vandrel-tmp-\d+-a1B2c3, left behind by a run that was killed\n/,
    namesStaging: true,
    target: 'migrated',
    leftBeside: [`${TARGET}.vandrel-tmp-q9W8e7`, `other.vandrel-tmp-`],
  },
  ...(['-y', '-d'] as const).map((mode): Case => ({
    name: `a staging folder of a live run refuses the run, and is left alone (${mode === '-d' ? 'dry run' : 'real run'})`,
    setup: (root) => writeTree(path.join(root, `${TARGET}.vandrel-tmp-${LIVE_PID}-a1B2c3`), { 'src/half.ts': 'half\n' }),
    options: mode === '-d' ? { dryRun: true } : { yes: true },
    status: 1,
    failure: `Another vandrel run (process ${LIVE_PID}) is writing ${TARGET}; wait for it to end or choose another target`,
    namesStaging: true,
    target: 'absent',
    leftBeside: [`${TARGET}.vandrel-tmp-${LIVE_PID}-a1B2c3`],
  })),
];

const NOBODY = 65534;

/**
 * Runs `work` as a user whom folder modes hold back: the superuser reads any folder. The files are
 * handed to that user for the length of the run and back to the superuser after it.
 */
async function withoutSuperuser<T>(root: string, work: () => Promise<T>): Promise<T> {
  if (process.getuid?.() !== 0) return work();
  spawnSync('chown', ['-R', `${NOBODY}:${NOBODY}`, root]);
  process.seteuid!(NOBODY);
  try {
    return await work();
  } finally {
    process.seteuid!(0);
    spawnSync('chown', ['-R', '0:0', root]);
  }
}

describe('migrate: nothing lost, nothing written astray', () => {
  for (const c of cases) {
    test(c.name, async () => {
      const before = await project(c.setup);
      const into = c.into ?? TARGET;
      const run = () => runMigration(before.root, 'shop', into, c.options);
      const result = c.withoutSuperuser ? await withoutSuperuser(before.root, run) : await run();
      assert.equal(result.status, c.status, result.failure);
      if (c.stderr) assert.match(result.stderr, c.stderr);
      else assert.equal(result.stderr, '');
      if (c.status !== 0) assert.doesNotMatch(result.stdout, /Successfully|completed successfully/, 'no success line in a run that fails');
      if (typeof c.failure === 'string') assert.equal(result.failure, c.failure);
      else if (c.failure) assert.match(result.failure ?? '', c.failure);
      else assert.equal(result.failure, undefined);
      if (c.stdout) assert.match(result.stdout, c.stdout);
      if (!c.namesStaging) assert.doesNotMatch(`${result.stdout}${result.failure}`, /vandrel-tmp/, 'the staging folder is never named');
      const target = path.join(before.root, into);
      if (c.target === 'unchanged') assert.deepEqual(await digestIfThere(target), before.targetDigest);
      if (c.target === 'migrated') assert.ok(existsSync(path.join(target, 'src/app/layout.tsx')));
      await assertNothingAstray(before, c.target !== 'absent' && (c.target === 'migrated' || before.targetDigest !== undefined), into, c.leftBeside);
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

  /** The paths a traced engine run created, changed or removed. */
  async function tracedWrites(root: string, args: string[]): Promise<string[]> {
    const trace = path.join(root, '..', `${path.basename(root)}.trace`);
    roots.push(trace);
    const traced = spawnSync(
      'strace',
      ['-f', '-qq', '-o', trace, '-e', 'trace=openat,open,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,symlink,symlinkat,link,linkat,chmod,fchmodat,truncate',
        // The engine itself: the launcher's own script file is the launcher's business.
        process.execPath, ENGINE_SCRIPT, 'migrate', 'shop', TARGET, ...args],
      { cwd: root, env: plainEnv(), encoding: 'utf8' },
    );
    assert.equal(traced.status, 0, traced.stderr);
    const written: string[] = [];
    for (const line of (await readFile(trace, 'utf8')).split('\n')) {
      const call = /^\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)/.exec(line);
      if (!call || Number(call[3]) < 0) continue;
      const [, name, callArgs] = call;
      if ((name === 'openat' || name === 'open') && !/O_WRONLY|O_RDWR|O_CREAT|O_TRUNC/.test(callArgs)) continue;
      for (const [, quoted] of callArgs.matchAll(/"((?:[^"\\]|\\.)*)"/g)) written.push(path.resolve(root, quoted));
    }
    return written.filter((file) => !file.startsWith('/dev/'));
  }

  // Traced at the system calls: every path the run creates, changes or removes lies in the target or its staging folder.
  const strace = spawnSync('strace', ['-V']).status === 0;
  test('every write of a run lands in its target', { skip: !strace && 'strace is not installed' }, async () => {
    const before = await project();
    const target = path.join(before.root, TARGET);
    const astray = (await tracedWrites(before.root, ['-y'])).filter(
      (file) => !file.startsWith(`${target}/`) && file !== target && !file.startsWith(`${target}.vandrel-tmp-`),
    );
    assert.deepEqual(astray, []);
    await assertNothingAstray(before, true);
  });

  test('a dry run creates, changes and removes nothing at all, an empty target folder included', { skip: !strace && 'strace is not installed' }, async () => {
    const before = await project((root) => mkdir(path.join(root, TARGET)));
    assert.deepEqual(await tracedWrites(before.root, ['-d']), []);
    await assertNothingAstray(before, true);
  });
});

/** Runs that wait at their question hold their claim on the target until answered. */
function startWaitingRun(root: string, args: string[]) {
  const child = spawn(LAUNCHER, ['migrate', 'shop', ...args], { cwd: root, env: plainEnv() });
  let stdout = '';
  let stderr = '';
  child.stderr.on('data', (chunk) => (stderr += chunk));
  const asked = new Promise<void>((resolve) => {
    child.stdout.on('data', (chunk) => {
      stdout += chunk;
      if (stdout.includes('Do you want to continue?')) resolve();
    });
  });
  const ended = new Promise<number | null>((resolve) => child.on('close', (code) => resolve(code)));
  return { asked, answer: (text: string) => child.stdin.end(text), ended, output: () => ({ stdout, stderr }) };
}

describe('migrate: the target is claimed for the whole run', () => {
  test('a second run into the same target fails with a line while the first holds it; the first finishes', async () => {
    const before = await project();
    const first = startWaitingRun(before.root, [TARGET]);
    await first.asked;
    const second = runLauncher(['migrate', 'shop', TARGET, '-y'], { cwd: before.root });
    assert.equal(second.status, 1);
    assert.match(second.stderr, /^❌ Migration failed: Another vandrel run \(process \d+\) is writing next-app; wait for it to end or choose another target\n$/);
    first.answer('y\n');
    assert.equal(await first.ended, 0, first.output().stderr);
    assert.ok(existsSync(path.join(before.root, TARGET, 'src/app/layout.tsx')));
    await assertNothingAstray(before, true);
  });

  for (const force of [false, true]) {
    test(`files put in the target while the run works are never replaced${force ? ', --force or not' : ''}`, async () => {
      const before = await project(force ? (root) => writeTree(path.join(root, TARGET), { 'old.txt': 'seen at the start\n' }) : undefined);
      const run = startWaitingRun(before.root, [TARGET, ...(force ? ['--force'] : [])]);
      await run.asked;
      // Without --force: the empty folder the run claimed gets a file. With it: the folder seen at the start is swapped for another.
      if (force) {
        await rm(path.join(before.root, TARGET), { recursive: true });
        await writeTree(path.join(before.root, TARGET), { 'keep.txt': 'mine\n' });
      } else {
        await writeFile(path.join(before.root, TARGET, 'keep.txt'), 'mine\n');
      }
      run.answer('y\n');
      assert.equal(await run.ended, 1);
      const expected = force
        ? '❌ Migration failed: Target directory next-app was replaced or changed by something else while the run worked, and was left as it was\n'
        : '❌ Migration failed: Target directory next-app was filled by something else while the run worked, and was left as it was (pass --force to replace it)\n';
      assert.equal(run.output().stderr, `${expected}   Nothing was written: next-app was left as it was.\n`);
      assert.deepEqual(await listFiles(path.join(before.root, TARGET)), ['keep.txt']);
      assert.equal(await readFile(path.join(before.root, TARGET, 'keep.txt'), 'utf8'), 'mine\n');
      await assertNothingAstray(before, true);
    });
  }
});

describe('migrate --dry-run: whatever appears on disk meanwhile', () => {
  test('a folder that appears at the target while a dry run works is left alone', async () => {
    // Enough output to fill the pipe, so the paused run waits in its writes while the folder appears.
    const many = Object.fromEntries(Array.from({ length: 300 }, (_, index) => [`src/many/${'m'.repeat(180)}${index}.ts`, `export const value${index} = ${index};\n`]));
    const before = await project((_root, source) => writeTree(source, many));
    const child = spawn(LAUNCHER, ['migrate', 'shop', TARGET, '-d'], { cwd: before.root, env: plainEnv() });
    let stdout = '';
    const ended = new Promise<number | null>((resolve) => child.on('close', (code) => resolve(code)));
    await new Promise<void>((resolve) => {
      const onData = (chunk: Buffer) => {
        stdout += chunk;
        if (!stdout.includes('Enhanced file analysis and copying')) return;
        child.stdout.off('data', onData);
        child.stdout.pause();
        resolve();
      };
      child.stdout.on('data', onData);
    });
    await writeTree(path.join(before.root, TARGET), { 'keep.txt': 'mine\n' });
    child.stdout.resume();
    assert.equal(await ended, 0);
    assert.equal(await readFile(path.join(before.root, TARGET, 'keep.txt'), 'utf8'), 'mine\n');
    await assertNothingAstray(before, true);
  });
});

interface AgreementCase {
  name: string;
  setup?: (root: string, source: string) => Promise<void>;
  into: string;
  status: number;
  failure?: RegExp;
  skip?: string | false;
}

const LONG_NAME = 'n'.repeat(240);
const LONG_PAGE = 'P'.repeat(248);
const isRoot = process.getuid?.() === 0;

const agreementCases: AgreementCase[] = [
  { name: 'a 240-character target name (its staging folder stays within the limit)', into: LONG_NAME, status: 0 },
  {
    name: 'a target name over the limit',
    into: `${LONG_NAME}${'n'.repeat(20)}`,
    status: 1,
    failure: /^Target n{260} cannot be made: its name n{40}… is longer than the 255 bytes a file name may have$/,
  },
  {
    name: 'a page whose moved name would pass the limit',
    setup: (_root, source) =>
      writeTree(source, {
        [`src/pages/${LONG_PAGE}.tsx`]: `export default function ${LONG_PAGE}() { return <p>page</p>; }\n`,
        [`src/components/${LONG_PAGE}.tsx`]: `export default function ${LONG_PAGE}() { return <p>component</p>; }\n`,
      }),
    into: TARGET,
    status: 1,
    failure: new RegExp(`^next-app/src/components/${LONG_PAGE}Page\\.tsx: the name P{40}… is longer than the 255 bytes a file name may have`),
  },
  {
    name: 'a target under a file',
    setup: (root) => writeFile(path.join(root, 'plain'), 'a file\n'),
    into: 'plain/next-app',
    status: 1,
    failure: /^Target plain\/next-app cannot be made: plain is a file, not a directory$/,
  },
  {
    name: 'a target that is a link leading nowhere',
    setup: (root) => symlink(path.join(root, 'gone'), path.join(root, TARGET)),
    into: TARGET,
    status: 1,
    failure: /^Target next-app is a link that leads nowhere$/,
  },
  {
    // Read by name, in one blocking call: it would hold the run where no signal handler could run.
    name: 'an index.html that is a FIFO',
    setup: async (_root, source) => {
      await rm(path.join(source, 'index.html'));
      spawnSync('mkfifo', [path.join(source, 'index.html')]);
    },
    into: TARGET,
    status: 1,
    failure: /^index\.html is not a regular file \(a FIFO, a socket or a device\): the run reads it by name; put the file itself there$/,
  },
  {
    name: 'a read-only parent',
    setup: async (root) => {
      await mkdir(path.join(root, 'locked'), { mode: 0o555 });
    },
    into: 'locked/next-app',
    status: 1,
    failure: /^Target locked\/next-app cannot be made: locked is not writable$/,
    skip: isRoot && 'the superuser may write in a read-only folder',
  },
];

describe('migrate: a dry run ends as the real run does', () => {
  for (const c of agreementCases) {
    test(c.name, { skip: c.skip }, async () => {
      for (const mode of ['-d', '-y'] as const) {
        const before = await project(c.setup);
        const result = await runMigration(before.root, 'shop', c.into, mode === '-d' ? { dryRun: true } : { yes: true });
        assert.equal(result.status, c.status, `${mode}: ${result.failure}`);
        assert.equal(result.stderr, '', mode);
        if (c.failure) assert.match(result.failure ?? '', c.failure, mode);
        assert.doesNotMatch(`${result.stdout}${result.failure}`, /vandrel-tmp/);
        assert.deepEqual(await treeDigest(before.source), before.sourceDigest, 'the source changed');
        if (mode === '-d' || c.status !== 0) assert.deepEqual((await readdir(before.root)).sort(), [...before.entries].sort(), `${mode}: nothing made`);
        else assert.ok(existsSync(path.join(before.root, c.into, 'src/app/layout.tsx')));
      }
    });
  }
});
