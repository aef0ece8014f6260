import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { runLauncher } from '../../../test/support/engine.js';
import { fakePackageManagers } from '../../../test/support/fake-npm.js';
import { runMigration } from '../../../test/support/migration.js';
import { treeDigest, writeTree } from '../../../test/support/tree.js';
import { shellQuoted } from '../lib/shell-quoted.js';
import { choosePackageManager, type PackageManagerFacts } from '../package-manager.js';
import { assertLinesInOrder, copyFixture } from './project-helpers.js';

const roots: string[] = [];
after(async () => {
  for (const root of roots) await rm(root, { recursive: true, force: true });
});

describe('choosing the package manager', () => {
  const cases: Array<{ name: string; facts: PackageManagerFacts; manager: string; by: string; otherLocks?: string[]; disagree?: boolean }> = [
    { name: 'no lock, no field', facts: { lockFiles: [] }, manager: 'npm', by: 'default' },
    { name: 'npm shrinkwrap', facts: { lockFiles: ['npm-shrinkwrap.json'] }, manager: 'npm', by: 'lock' },
    { name: 'pnpm lock', facts: { lockFiles: ['pnpm-lock.yaml'] }, manager: 'pnpm', by: 'lock' },
    { name: 'yarn lock', facts: { lockFiles: ['yarn.lock'] }, manager: 'yarn', by: 'lock' },
    { name: "bun's text and binary locks", facts: { lockFiles: ['bun.lock', 'bun.lockb'] }, manager: 'bun', by: 'lock' },
    {
      name: 'a stray npm lock beside pnpm’s',
      facts: { lockFiles: ['package-lock.json', 'pnpm-lock.yaml'] },
      manager: 'pnpm',
      by: 'lock',
      otherLocks: ['package-lock.json'],
      disagree: true,
    },
    {
      name: 'the field wins over the locks, with its version and hash',
      facts: { field: 'yarn@4.5.0+sha512.abc', lockFiles: ['package-lock.json', 'yarn.lock'] },
      manager: 'yarn',
      by: 'field',
      otherLocks: ['package-lock.json'],
    },
    { name: 'pnpm-workspace.yaml where no lock is', facts: { lockFiles: [], markerFiles: ['pnpm-workspace.yaml'] }, manager: 'pnpm', by: 'lock' },
    { name: 'a lock counts before pnpm-workspace.yaml', facts: { lockFiles: ['yarn.lock'], markerFiles: ['pnpm-workspace.yaml'] }, manager: 'yarn', by: 'lock' },
    { name: 'a field naming no known tool counts for nothing', facts: { field: 'deno@2', lockFiles: ['yarn.lock'] }, manager: 'yarn', by: 'lock' },
    {
      name: 'the option wins over the field',
      facts: { option: 'npm', field: 'pnpm@9.0.0', lockFiles: ['pnpm-lock.yaml'] },
      manager: 'npm',
      by: 'option',
      otherLocks: ['pnpm-lock.yaml'],
    },
  ];
  for (const c of cases) {
    test(c.name, () => {
      const choice = choosePackageManager(c.facts);
      assert.deepEqual(choice, { manager: c.manager, by: c.by, otherLocks: c.otherLocks ?? [], locksDisagree: c.disagree === true });
    });
  }

  const quoted = [
    ['out/my-app', 'out/my-app'],
    ['shop-📦', 'shop-📦'],
    ['out/my app', "'out/my app'"],
    ["it's", "'it'\\''s'"],
    ['$HOME/a;b', "'$HOME/a;b'"],
  ];
  for (const [typed, shown] of quoted) {
    test(`the target ${JSON.stringify(typed)} is pasted into a shell as ${shown}`, () => assert.equal(shellQuoted(typed), shown));
  }
});

/** The basic app with only the given lock files (none of npm's unless named) and package.json fields. */
async function appWith(locks: Record<string, string>, fields: Record<string, unknown> = {}) {
  const { root, project } = await copyFixture('basic');
  roots.push(root);
  await rm(path.join(project, 'package-lock.json'));
  await writeTree(project, locks);
  const manifest = JSON.parse(await readFile(path.join(project, 'package.json'), 'utf8'));
  await writeFile(path.join(project, 'package.json'), `${JSON.stringify({ ...manifest, ...fields }, null, 2)}\n`);
  return { root, project, before: await treeDigest(project) };
}

const row = (text: string, width: number) => `│    ${text}${' '.repeat(Math.max(0, width - [...text].length))}│`;
const IMMUTABLE_UNSET = 'YARN_ENABLE_IMMUTABLE_INSTALLS=';

describe('migrate --install with the app’s own package manager', () => {
  const PNPM_LOCK = "lockfileVersion: '9.0'\n";
  const cases: Array<{
    name: string;
    locks: Record<string, string>;
    fields?: Record<string, unknown>;
    options?: { legacy?: boolean; packageManager?: 'npm' | 'pnpm' | 'yarn' | 'bun' };
    target: string;
    run: string[];
    commands: [string, string];
    kept: string[];
    lines?: string[];
  }> = [
    {
      name: 'a pnpm app installs with pnpm, its lock reconciled by pnpm, in a target with a blank',
      locks: { 'pnpm-lock.yaml': PNPM_LOCK },
      target: 'out/my app',
      run: ['pnpm', 'install', '--no-frozen-lockfile', IMMUTABLE_UNSET],
      commands: ['pnpm install', 'pnpm dev'],
      kept: ['pnpm-lock.yaml'],
      lines: ['📦 Package manager: pnpm (pnpm-lock.yaml)'],
    },
    {
      name: 'a yarn app installs with yarn, immutable installs off',
      locks: { 'yarn.lock': '# yarn lockfile v1\n' },
      target: 'out/my-app',
      run: ['yarn', 'install', 'YARN_ENABLE_IMMUTABLE_INSTALLS=false'],
      commands: ['yarn install', 'yarn dev'],
      kept: ['yarn.lock'],
    },
    {
      name: 'a bun app installs with bun',
      locks: { 'bun.lock': '{}\n' },
      target: 'out/my-app',
      run: ['bun', 'install', IMMUTABLE_UNSET],
      commands: ['bun install', 'bun run dev'],
      kept: ['bun.lock'],
    },
    {
      name: 'the packageManager field wins over a stray npm lock, which is left out',
      locks: { 'package-lock.json': '{}\n', 'pnpm-lock.yaml': PNPM_LOCK },
      fields: { packageManager: 'pnpm@9.15.0' },
      target: 'next',
      run: ['pnpm', 'install', '--no-frozen-lockfile', IMMUTABLE_UNSET],
      commands: ['pnpm install', 'pnpm dev'],
      kept: ['pnpm-lock.yaml'],
      lines: [
        '📦 Package manager: pnpm (the packageManager field of package.json)',
        '📝 package-lock.json left out: pnpm installs the migrated app and keeps a lock file of its own',
      ],
    },
    {
      name: 'locks of two tools and no field: the other tool’s, and a warning',
      locks: { 'package-lock.json': '{}\n', 'yarn.lock': '# yarn lockfile v1\n' },
      target: 'next',
      run: ['yarn', 'install', 'YARN_ENABLE_IMMUTABLE_INSTALLS=false'],
      commands: ['yarn install', 'yarn dev'],
      kept: ['yarn.lock'],
      lines: [
        '📦 Package manager: yarn (yarn.lock)',
        '⚠️  Lock files of more than one package manager (package-lock.json, yarn.lock): yarn installs the migrated app; choose another with --package-manager',
      ],
    },
    {
      name: '--package-manager npm on a pnpm app: npm installs, pnpm’s lock and field are left out',
      locks: { 'pnpm-lock.yaml': PNPM_LOCK },
      fields: { packageManager: 'pnpm@9.15.0' },
      options: { packageManager: 'npm' },
      target: 'next',
      run: ['npm', 'install', IMMUTABLE_UNSET],
      commands: ['npm install', 'npm run dev'],
      kept: [],
      lines: [
        '📦 Package manager: npm (chosen with --package-manager)',
        '📝 pnpm-lock.yaml left out: npm installs the migrated app and keeps a lock file of its own',
      ],
    },
    {
      name: 'the legacy run takes the same step',
      locks: { 'pnpm-lock.yaml': PNPM_LOCK, 'package-lock.json': '{}\n' },
      options: { legacy: true },
      target: 'out/$site',
      run: ['pnpm', 'install', '--no-frozen-lockfile', IMMUTABLE_UNSET],
      commands: ['pnpm install', 'pnpm dev'],
      kept: ['pnpm-lock.yaml'],
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const { root, project, before } = await appWith(c.locks, c.fields);
      const { env, log } = await fakePackageManagers(root, 0);
      const result = await runMigration(root, 'shop', c.target, { yes: true, install: true, env, ...c.options });
      assert.equal(result.status, 0, result.stderr);
      const target = path.join(root, c.target);
      assert.equal(await readFile(log, 'utf8'), `${[c.run[0], target, ...c.run.slice(1)].join('\n')}\n`);
      assertLinesInOrder(result.stdout, [
        ...(c.lines ?? []),
        row(`cd ${shellQuoted(c.target)}`, 51),
        row(c.commands[0], 57),
        row(c.commands[1], 57),
      ]);
      for (const lock of Object.keys(c.locks)) {
        if (c.kept.includes(lock)) assert.equal(await readFile(path.join(target, lock), 'utf8'), c.locks[lock], lock);
        else assert.ok(!existsSync(path.join(target, lock)), `${lock} is left out`);
      }
      const manifest = JSON.parse(await readFile(path.join(target, 'package.json'), 'utf8'));
      assert.equal(manifest.packageManager, c.options?.packageManager === undefined ? c.fields?.packageManager : undefined);
      assert.deepEqual(await treeDigest(project), before);
    });
  }

  const failures = [
    { name: 'a tool that ends badly', missing: [], reason: 'exit status 3', hint: false },
    { name: 'a tool that is not installed', missing: ['pnpm'], reason: 'pnpm was not found on the search path', hint: true },
  ];
  for (const c of failures) {
    test(`${c.name} ends the run with status 1, the migrated app in place`, async () => {
      const { root, project, before } = await appWith({ 'pnpm-lock.yaml': PNPM_LOCK });
      const { env } = await fakePackageManagers(root, 3, c.missing);
      const result = await runMigration(root, 'shop', 'next', { yes: true, install: true, env });
      assert.equal(result.status, 1);
      assert.ok(
        result.stderr.endsWith(`❌ Failed to install dependencies: Command failed: pnpm install --no-frozen-lockfile (${c.reason})\n`),
        result.stderr,
      );
      assert.equal(result.stdout.includes('💡 The migrated app is in place: install pnpm and run "pnpm install" in it,'), c.hint);
      assert.ok(existsSync(path.join(root, 'next/src/app/layout.tsx')));
      assert.deepEqual(await treeDigest(project), before);
    });
  }
});

describe('vandrel migrate --package-manager, the program as users run it', () => {
  test('the chosen tool runs in the target; its failure is the exit status', async () => {
    const { root, project, before } = await appWith({ 'pnpm-lock.yaml': "lockfileVersion: '9.0'\n" });
    const { env, log } = await fakePackageManagers(root, 5);
    const result = runLauncher(['migrate', 'shop', 'out/web app', '-y', '-i', '--package-manager', 'yarn'], { cwd: root, env });
    assert.equal(result.status, 1, result.stderr);
    assert.equal(await readFile(log, 'utf8'), `yarn\n${path.join(root, 'out/web app')}\ninstall\nYARN_ENABLE_IMMUTABLE_INSTALLS=false\n`);
    assert.ok(result.stdout.includes(`│    cd 'out/web app'`), result.stdout);
    assert.ok(result.stdout.includes(row('yarn dev', 57)));
    assert.equal(result.stderr, '❌ Failed to install dependencies: Command failed: yarn install (exit status 5)\n');
    assert.ok(!existsSync(path.join(root, 'out/web app/pnpm-lock.yaml')));
    assert.deepEqual(await treeDigest(project), before);
  });

  test('a tool it does not know is refused before anything is read or written', async () => {
    const { root } = await appWith({});
    const result = runLauncher(['migrate', 'shop', 'next', '-y', '--package-manager', 'pip'], { cwd: root });
    assert.equal(result.status, 1);
    assert.match(result.stderr, /argument 'pip' is invalid\. Choose one of npm, pnpm, yarn, bun\./);
    assert.ok(!existsSync(path.join(root, 'next')));
  });
});

describe('migrate, an app inside a pnpm workspace', () => {
  /** A workspace with the basic app in apps/shop, a package of sources, a built one and a folder beside them. */
  async function workspaceApp() {
    const { root, project } = await copyFixture('basic', 'apps/shop');
    roots.push(root);
    await rm(path.join(project, 'package-lock.json'));
    await writeTree(root, {
      'pnpm-workspace.yaml': "packages:\n  - 'apps/*'\n  - 'packages/*' # the libraries\n",
      'package.json': '{ "name": "acme", "private": true }\n',
      'pnpm-lock.yaml': "lockfileVersion: '9.0'\n",
      'packages/ui/package.json': '{ "name": "@acme/ui", "main": "./src/index.ts" }\n',
      'packages/built/package.json': '{ "name": "@acme/built", "exports": { ".": { "types": "./src/index.ts", "default": "./dist/index.js" } } }\n',
      'shared/package.json': '{ "name": "shared-lib" }\n',
      'apps/shop/vendor/lib/package.json': '{ "name": "local-lib" }\n',
    });
    const manifest = JSON.parse(await readFile(path.join(project, 'package.json'), 'utf8'));
    Object.assign(manifest.dependencies, {
      '@acme/ui': 'workspace:*',
      '@acme/built': 'workspace:^',
      'shared-lib': 'file:../../shared',
      'local-lib': 'file:./vendor/lib',
      // Removed by the rewrite, so it needs the workspace no more.
      'react-router-dom': 'catalog:',
    });
    const text = `${JSON.stringify(manifest, null, 2)}\n`;
    await writeFile(path.join(project, 'package.json'), text);
    return { root, project, before: await treeDigest(root) };
  }
  /** The digest of the workspace without the migrated app, which is the one thing the run adds. */
  const workspaceDigest = async (root: string, target: string) =>
    new Map([...(await treeDigest(root))].filter(([entry]) => entry !== target && !entry.startsWith(`${target}/`)));

  test('migrated into the workspace: the ranges resolve, pnpm installs, the package of sources is compiled', async () => {
    const { root, before } = await workspaceApp();
    const result = await runMigration(root, 'apps/shop', 'apps/shop-next', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      `📦 Package manager: pnpm (pnpm-lock.yaml of the workspace at ${root})`,
      '📝 transpilePackages in next.config: @acme/ui (workspace packages whose entry points are TypeScript or JSX sources)',
      row('pnpm install', 57),
    ]);
    assert.ok(!result.stdout.includes('⚠️  @acme') && !result.stdout.includes('⚠️  shared-lib'), result.stdout);
    const config = await readFile(path.join(root, 'apps/shop-next/next.config.js'), 'utf8');
    assert.match(config, /\n {2}transpilePackages: \['@acme\/ui'\],\n/);
    assert.ok(!existsSync(path.join(root, 'apps/shop-next/MIGRATION_CHECKLIST.md')));
    assert.deepEqual(await workspaceDigest(root, 'apps/shop-next'), before);
  });

  test('migrated outside it: each range that cannot install is named with what to do, and listed', async () => {
    const { root } = await workspaceApp();
    // Without a lock anywhere, the workspace file still names pnpm.
    await rm(path.join(root, 'pnpm-lock.yaml'));
    const before = await treeDigest(root);
    const result = await runMigration(root, 'apps/shop', 'out', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assert.ok(result.stdout.includes(`📦 Package manager: pnpm (pnpm-workspace.yaml of the workspace at ${root})\n`), result.stdout);
    const outside = 'no install resolves it outside the workspace (apps/*, packages/*): migrate into a folder of the workspace, or replace the range with a published version';
    assertLinesInOrder(result.stdout, [
      `⚠️  @acme/ui "workspace:*": ${outside}`,
      `⚠️  @acme/built "workspace:^": ${outside}`,
      '⚠️  shared-lib "file:../../shared": the path leads elsewhere from the target: write it as "file:../shared", or replace it with a published version',
    ]);
    assert.ok(!result.stdout.includes('local-lib'), 'a folder inside the app goes with it');
    const checklist = await readFile(path.join(root, 'out/MIGRATION_CHECKLIST.md'), 'utf8');
    // The lines are those of the package.json the migrated app holds.
    const written = (await readFile(path.join(root, 'out/package.json'), 'utf8')).split('\n');
    const writtenLineOf = (name: string) => written.findIndex((line) => line.includes(`"${name}":`)) + 1;
    for (const [name, range] of [['@acme/ui', 'workspace:*'], ['@acme/built', 'workspace:^'], ['shared-lib', 'file:../../shared']]) {
      assert.ok(checklist.includes(`- [ ] \`package.json:${writtenLineOf(name)}\` (${name} ${range})`), checklist);
    }
    // React Router's ranges go with the rewrite, so they need no workspace.
    assert.ok(!result.stdout.includes('react-router-dom "catalog:"'), result.stdout);
    assert.deepEqual(await workspaceDigest(root, 'out'), before);
  });
});
