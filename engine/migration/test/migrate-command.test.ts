import assert from 'node:assert/strict';
import { lstat, mkdir, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { REPO_ROOT, runLauncher } from '../../../test/support/engine.js';
import { assertLinesInOrder, copyFixture, copyProject, recordedCreates } from './project-helpers.js';
import { listFiles, treeDigest, writeTree } from '../../../test/support/tree.js';
import { fakeNpm } from '../../../test/support/fake-npm.js';
import { runMigration, type MigrationRun, type MigrationRunOptions } from '../../../test/support/migration.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

const LINKED_TEXT = "import { useState } from 'react';\nexport function useCounter() {\n  return useState(0);\n}\n";

/**
 * The basic fixture plus what a real checkout carries but git does not: installed packages, build
 * output, a repository folder, a log, and a source file linked from elsewhere in the project.
 */
async function basicProject() {
  const { root, project } = await copyFixture('basic');
  roots.push(root);
  const extras: Record<string, string> = {
    'node_modules/left-pad/index.js': 'module.exports = 1;\n',
    'dist/assets/index.js': 'console.log(1);\n',
    // Only the top-level build folder is build output: this one is the app's own.
    'src/build/generated.ts': 'export {};\n',
    '.git/HEAD': 'ref: refs/heads/main\n',
    'npm-debug.log': 'log\n',
  };
  await writeTree(project, extras);
  await mkdir(path.join(project, 'shared'));
  await writeFile(path.join(project, 'shared/counter.ts'), LINKED_TEXT);
  await symlink('../shared/counter.ts', path.join(project, 'src/linked.ts'));
  return { root, project, before: await treeDigest(root) };
}

const ESM_PROBLEMS_HEADING = '❌ Migration incomplete: out holds the project, but these files need a hand:';
const ESM_PROBLEMS = [
  ESM_PROBLEMS_HEADING,
  '   • src/App.tsx: not found, so no route was migrated',
  '   • src/weird.tsx: EISDIR: illegal operation on a directory, read',
].join('\n');

async function esmProject() {
  const { root, project } = await copyFixture('esm-supabase');
  roots.push(root);
  return { root, project, before: await treeDigest(project) };
}

const read = (file: string) => readFile(file, 'utf8');

const BASIC_PACKAGE_JSON = `{
  "name": "basic-shop",
  "private": true,
  "version": "1.0.0",
  "scripts": {
    "dev": "next dev",
    "build": "next build",
    "start": "next start",
    "lint": "eslint",
    "type-check": "tsc --noEmit"
  },
  "dependencies": {
    "react": "^18.3.1",
    "react-dom": "^18.3.1",
    "next": "^16.0.0"
  },
  "devDependencies": {
    "@types/node": "^22.5.0",
    "tailwindcss": "^3.4.10",
    "typescript": "^5.5.3",
    "@types/react": "^18.2.0",
    "@types/react-dom": "^18.2.0",
    "eslint": "^9.0.0",
    "eslint-config-next": "^16.0.0",
    "autoprefixer": "^10.4.0",
    "postcss": "^8.4.0"
  }
}`;

const GENERATED_APP_FILES = [
  'src/app/page.tsx',
  'src/app/about-us/page.tsx',
  'src/app/escaped/page.tsx',
  'src/app/not-found.tsx',
  'src/app/error.tsx',
  'src/app/loading.tsx',
  'src/app/client-only.tsx',
  'src/app/providers.tsx',
  'src/app/layout.tsx',
  'src/app/globals.css',
];

const BASIC_RUN_LINES = [
  '🚀 Using enhanced migration with improved pattern detection',
  '',
  '🚀 Starting enhanced migration...',
  '⚡ Enhanced Migration Notice:',
  '• Comprehensive edge case handling',
  '',
  '🔍 Pre-flight analysis...',
  '📊 Analysis Results:',
  '  🛣️  Routes detected: 5',
  '  🔧 Context providers: 1',
  '  🎨 CSS files to combine: 2',
  '  📄 SEO utilities found: No',
  '  🪝 Custom hooks: 1',
  '  📦 Components to transform: 8',
  '',
  '⏱️  Estimated migration time: 12 minutes',
  '💡 Complexity level: Moderate',
  '',
  '💰 Value Proposition - Time Savings:',
  '  ⏰ Manual migration estimate: 12.5 hours',
  '  🚀 Automated migration: 12 minutes',
  '  ⚡ Time saved: 12 hours 18 minutes',
  '  📈 Efficiency gain: 98% faster',
  "  💡 That's 1 work day saved!",
  '',
  '',
  '🔍 Enhanced route structure analysis...',
  '📊 Enhanced analysis found 4 routes',
  '  📄 / → Home',
  '  📄 /about-us → About',
  '  📄 /escaped → Home',
  '  📄 * → Home',
  '📁 Enhanced file analysis and copying...',
  '🗑️ Enhanced Vite cleanup...',
  '📦 Enhanced package.json updates...',
  '📂 Enhanced directory restructuring...',
  '📄 Enhanced page migration to app router...',
  '📝 Enhanced layout and context provider setup...',
  '🔧 Found 1 context providers:',
  '  📦 ThemeProvider from @/contexts/ThemeContext',
  '🔄 Enhanced component transformations...',
  'Transforming src/app/about-us/page.tsx...',
  'Transforming src/components/About.tsx...',
  'Transforming src/components/Home.tsx...',
  'Transforming src/linked.ts...',
  '⚙️ Creating enhanced Next.js configuration...',
  '📝 Creating TypeScript configuration...',
  '🧹 Enhanced final cleanup...',
  '🎉 Enhanced Migration Completed Successfully!',
  '',
  '📊 Migration Statistics:',
  '  📁 Files processed: 16',
  '  🛣️  Routes migrated: 4',
  '  🔧 Context providers configured: 4',
  '  🎨 CSS files combined: 2',
  '🔗 Next Steps:',
  '┌─────────────────────────────────────────────────────────────┐',
  '│ 1. Install dependencies:                                   │',
  `│    cd next-app${' '.repeat(40)}│`,
  '💰 Enhanced Migration Value:',
  '┌─────────────────────────────────────────────────────────────┐',
  `│ • Time savings: 12 hours 18 minutes${' '.repeat(24)}│`,
];

// One run of the basic project, looked at one behaviour per test.
describe('migrate, real run', () => {
  let basic: Awaited<ReturnType<typeof basicProject>>;
  let run: MigrationRun;
  let target: string;
  before(async () => {
    basic = await basicProject();
    run = await runMigration(basic.root, 'shop', 'next-app', { yes: true });
    target = path.join(basic.root, 'next-app');
  });

  test('-y runs every step without the question, prints them in order and nothing on standard error', () => {
    assert.equal(run.status, 0, run.stderr);
    assert.equal(run.stderr, '');
    assertLinesInOrder(run.stdout, BASIC_RUN_LINES);
    assert.ok(!run.stdout.includes('Important Notice'), 'no question with -y');
    assert.ok(!run.stdout.includes('Transforming src/.hidden.ts'));
    assert.ok(!run.stdout.includes('Installing dependencies'));
  });

  test('the target holds the copied sources, the generated app and no Vite scaffolding', async () => {
    assert.deepEqual(
      await listFiles(target),
      [
        '.env',
        '.gitignore',
        'eslint.config.mjs',
        'next-env.d.ts',
        'next.config.js',
        'package-lock.json',
        'package.json',
        'postcss.config.cjs',
        // The app's own PostCSS config, kept aside for the generated one.
        'postcss.config.vite.js',
        'shared/counter.ts',
        ...GENERATED_APP_FILES,
        'src/.hidden.ts',
        'src/build/generated.ts',
        'src/components/About.tsx',
        'src/components/Home.tsx',
        'src/components/HomePage.tsx',
        'src/contexts/ThemeContext.tsx',
        'src/hooks/useTheme.ts',
        'src/index.css',
        'src/linked.ts',
        'tsconfig.json',
      ].sort((a, b) => a.localeCompare(b)),
    );
  });

  test('package.json, PostCSS, Next and ESLint configs are written for Next 16', async () => {
    assert.equal(await read(path.join(target, 'package.json')), BASIC_PACKAGE_JSON);
    assert.equal(
      await read(path.join(target, 'postcss.config.cjs')),
      'module.exports = {\n  plugins: {\n    tailwindcss: {},\n    autoprefixer: {},\n  },\n};',
    );
    const nextConfig = await read(path.join(target, 'next.config.js'));
    assert.ok(nextConfig.startsWith("/** @type {import('next').NextConfig} */\nconst nextConfig = {\n"));
    assert.ok(nextConfig.endsWith('};\n\nmodule.exports = nextConfig;'));
    // Next 16 rejects the option `next lint` used to read; ESLint runs on its own, with Next's flat config.
    assert.ok(!nextConfig.includes('eslint'));
    assert.match(await read(path.join(target, 'eslint.config.mjs')), /^import nextVitals from 'eslint-config-next\/core-web-vitals';\n/);
  });

  test("tsconfig.json takes the app's rules and paths, with what Next 16 sets itself", async () => {
    const tsconfig = await read(path.join(target, 'tsconfig.json'));
    const { compilerOptions, include, exclude } = JSON.parse(tsconfig);
    assert.deepEqual(exclude, ['node_modules']);
    // As Next 16 itself would set it on its first run: the automatic JSX runtime, next dev's own types.
    assert.deepEqual(include, ['next-env.d.ts', 'src/**/*.ts', 'src/**/*.tsx', '.next/types/**/*.ts', '.next/dev/types/**/*.ts']);
    // The app's rules come from tsconfig.app.json (comments, trailing commas) and its paths from tsconfig.json.
    assert.deepEqual(
      [compilerOptions.target, compilerOptions.lib, compilerOptions.strict, compilerOptions.noUnusedLocals, compilerOptions.jsx],
      ['ES2020', ['ES2020', 'DOM', 'DOM.Iterable'], true, true, 'react-jsx'],
    );
    // Vite's types go with Vite; the app's import rule stays, which every generated file follows.
    assert.ok(!('types' in compilerOptions));
    assert.equal(compilerOptions.verbatimModuleSyntax, true);
    assert.deepEqual(compilerOptions.paths, { '~/*': ['./src/lib/*'], '@/*': ['./src/*'] });
    assert.ok(!tsconfig.endsWith('\n'));
  });

  test('.env variables are renamed for Next; .gitignore is kept and learns its build output', async () => {
    assert.equal(
      await read(path.join(target, '.env')),
      'NEXT_PUBLIC_API_URL=http://localhost:3000\n# VITE_ in a comment stays\nexport NEXT_PUBLIC_MODE=shop\nOTHER=1\n',
    );
    assert.equal(
      await read(path.join(target, '.gitignore')),
      `${await read(path.join(basic.project, '.gitignore'))}\n# Next.js\n/.next/\n/out/\nnext-env.d.ts\n*.tsbuildinfo\n`,
    );
  });

  test('a page named like a component moves beside it under another name; the CSS files are combined', async () => {
    assert.match(await read(path.join(target, 'src/components/Home.tsx')), /The old Home component/);
    assert.match(await read(path.join(target, 'src/components/HomePage.tsx')), /Home page from src\/pages/);
    const globals = await read(path.join(target, 'src/app/globals.css'));
    assert.ok(globals.includes('.index-marker') && globals.includes('.app-shell'));
  });

  test('a linked source arrives as a regular file; a climbing route path stays inside src/app', async () => {
    // A regular file, so no later write can go through the link.
    assert.ok((await lstat(path.join(target, 'src/linked.ts'))).isFile());
    assert.equal(await read(path.join(target, 'shared/counter.ts')), LINKED_TEXT);
    assert.ok(!existsSync(path.join(basic.root, 'escaped')), 'no page outside src/app');
    assert.ok(existsSync(path.join(target, 'src/app/escaped/page.tsx')));
  });

  test('the source and everything beside it stay byte for byte as they were', async () => {
    const after = await treeDigest(basic.root);
    for (const [entry, digest] of basic.before) assert.equal(after.get(entry), digest, `${entry} changed`);
  });
});

describe('migrate, end to end through the built launcher', () => {
  test('-y: status 0, the steps on standard output, nothing on standard error, the app in place, the source unchanged', async () => {
    const { root, before } = await basicProject();
    const result = runLauncher(['migrate', 'shop', 'next-app', '-y'], { cwd: root });
    assert.equal(result.status, 0, result.stderr);
    assert.equal(result.stderr, '');
    assertLinesInOrder(result.stdout, BASIC_RUN_LINES);
    for (const file of GENERATED_APP_FILES) assert.ok(existsSync(path.join(root, 'next-app', file)), file);
    const after = await treeDigest(root);
    for (const [entry, digest] of before) assert.equal(after.get(entry), digest, `${entry} changed`);
  });

  test('a failure: status 1, one "❌" line on standard error, nothing written', async () => {
    const { root } = await copyFixture('esm-supabase');
    roots.push(root);
    const before = await treeDigest(root);
    const result = runLauncher(['migrate', 'missing', 'out', '-y'], { cwd: root });
    assert.equal(result.status, 1);
    assert.equal(result.stderr, '❌ Migration failed: Source directory missing does not exist\n');
    assert.equal(result.stdout.split('\n')[0], '🚀 Using enhanced migration with improved pattern detection');
    assert.deepEqual(await treeDigest(root), before);
  });
});

describe('migrate --next 15', () => {
  test('Next 15 and React 18 as the app had them, linted by `next lint` with its next.config option', async () => {
    const { root, before } = await basicProject();
    const result = await runMigration(root, 'shop', 'out', { yes: true, next: 15 });
    assert.equal(result.status, 0, result.stderr);
    const target = path.join(root, 'out');
    const { dependencies, devDependencies, scripts } = JSON.parse(await read(path.join(target, 'package.json')));
    assert.deepEqual(
      [dependencies.next, dependencies.react, devDependencies['eslint-config-next'], devDependencies['@types/react'], scripts.lint],
      ['^15.0.0', '^18.3.1', '^15.0.0', '^18.2.0', 'next lint'],
    );
    assert.match(await read(path.join(target, 'next.config.js')), /\n  eslint: \{\n    \/\/ Allow production builds/);
    assert.ok(!existsSync(path.join(target, 'eslint.config.mjs')), '`next lint` finds its own config');
    const { compilerOptions, include } = JSON.parse(await read(path.join(target, 'tsconfig.json')));
    assert.equal(compilerOptions.jsx, 'preserve');
    assert.ok(!include.includes('.next/dev/types/**/*.ts'));
    const after = await treeDigest(root);
    for (const [entry, digest] of before) assert.equal(after.get(entry), digest, `${entry} changed`);
  });
});

describe('migrate, lock files', () => {
  // npm, yarn, pnpm and bun each reconcile their own lock with the rewritten package.json on the next
  // install, keeping what it pins for the ranges the migration left alone; so the lock goes across as it is.
  const locks: Array<{ name: string; bytes?: Buffer; manager: string }> = [
    { name: 'package-lock.json', manager: 'npm' },
    { name: 'npm-shrinkwrap.json', bytes: Buffer.from('{\r\n  "lockfileVersion": 3\r\n}\r\n'), manager: 'npm' },
    { name: 'yarn.lock', bytes: Buffer.from('# yarn lockfile v1\r\n\r\nreact@^18.3.1:\r\n  version "18.3.1"\r\n'), manager: 'yarn' },
    { name: 'pnpm-lock.yaml', bytes: Buffer.from("lockfileVersion: '9.0'\n"), manager: 'pnpm' },
    { name: 'bun.lock', bytes: Buffer.from('{\n  "lockfileVersion": 1,\n}\n'), manager: 'bun' },
    { name: 'bun.lockb', bytes: Buffer.from([0x23, 0x21, 0x2f, 0x75, 0x73, 0x72, 0x00, 0xff, 0xfe, 0x0a]), manager: 'bun' },
  ];
  for (const lock of locks) {
    test(`${lock.name} is copied byte for byte and named in a note; the source stays as it was`, async () => {
      const { root, project } = await copyFixture('basic');
      roots.push(root);
      if (lock.bytes !== undefined) {
        await rm(path.join(project, 'package-lock.json'));
        await writeFile(path.join(project, lock.name), lock.bytes);
      }
      const bytes = await readFile(path.join(project, lock.name));
      const before = await treeDigest(project);
      const result = await runMigration(root, 'shop', 'out', { yes: true });
      assert.equal(result.status, 0, result.stderr);
      assert.ok((await readFile(path.join(root, 'out', lock.name))).equals(bytes), `${lock.name} is copied unchanged`);
      assert.ok(result.stdout.includes(`📝 ${lock.name} kept: the next install keeps the versions it pins`), `${lock.name} is named`);
      assert.ok(result.stdout.includes(`📦 Package manager: ${lock.manager} (${lock.name})\n`), result.stdout);
      assert.deepEqual(await treeDigest(project), before);
    });
  }
});

describe('migrate, pages beside components', () => {
  test('a pages folder named like a components folder is merged into it, not put in its place', async () => {
    const { root, project } = await copyFixture('basic');
    roots.push(root);
    const added: Record<string, string> = {
      'src/components/dashboard/Widget.tsx': 'export const Widget = () => <p>widget</p>;\n',
      'src/components/dashboard/Chart.tsx': 'export const Chart = () => <p>component chart</p>;\n',
      'src/pages/dashboard/Overview.tsx': 'export default function Overview() {\n  return <p>overview</p>;\n}\n',
      'src/pages/dashboard/Chart.tsx': 'export const Chart = () => <p>page chart</p>;\n',
    };
    await writeTree(project, added);
    const before = await treeDigest(project);
    const result = await runMigration(root, 'shop', 'next-app', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    const dashboard = path.join(root, 'next-app/src/components/dashboard');
    assert.deepEqual(await listFiles(dashboard), ['Chart.tsx', 'ChartPage.tsx', 'Overview.tsx', 'Widget.tsx']);
    // As with a page and a component of the same name, both are kept.
    assert.match(await read(path.join(dashboard, 'Chart.tsx')), /component chart/);
    assert.match(await read(path.join(dashboard, 'ChartPage.tsx')), /page chart/);
    assert.ok(!existsSync(path.join(root, 'next-app/src/pages')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate --dry-run', () => {
  test('records every step, asks nothing and leaves no trace', async () => {
    const { root, before } = await basicProject();
    const result = await runMigration(root, 'shop', 'next-app', { dryRun: true });
    assert.equal(result.status, 0, result.stderr);
    assert.ok(result.stdout.includes('\n🔍 ENHANCED DRY RUN: Analyzing changes...\n'));
    assert.ok(!result.stdout.includes('Important Notice'));
    const copied = [
      '.env',
      '.eslintrc.cjs',
      '.gitignore',
      'package-lock.json',
      'package.json',
      'postcss.config.js',
      'shared/counter.ts',
      'src/.hidden.ts',
      'src/App.css',
      'src/App.tsx',
      'src/build/generated.ts',
      'src/components/Home.tsx',
      'src/contexts/ThemeContext.tsx',
      'src/hooks/useTheme.ts',
      'src/index.css',
      'src/linked.ts',
      'src/pages/About.tsx',
      'src/pages/Home.tsx',
      'src/vite-env.d.ts',
      'tsconfig.app.json',
      'tsconfig.json',
      'tsconfig.node.json',
    ];
    const expected = [
      ...copied,
      'postcss.config.cjs',
      'package.json',
      'package.json',
      ...GENERATED_APP_FILES,
      'next.config.js',
      'eslint.config.mjs',
      'tsconfig.json',
      'next-env.d.ts',
      '.gitignore',
    ].map((entry) => `next-app/${entry}`);
    assert.deepEqual(recordedCreates(result.stdout), expected);
    assertLinesInOrder(result.stdout, [
      '📦 Enhanced package.json updates...',
      '➕ Would create: next-app/package.json ',
      '✅ Copied package.json from source',
      '➕ Would create: next-app/package.json ',
      // The source's own files are read; the target does not exist yet.
      'Transforming src/pages/About.tsx...',
      '✅ Enhanced simulation completed successfully!',
      '',
      '',
      '📋 Dry Run Summary:',
      '',
      'File Operations:',
      `➕ Files to create: ${expected.length}`,
      '🔄 Files to modify: 0',
      '🗑️  Files to delete: 0',
      '📦 Files to move: 1',
      'Code Transformations:',
      '💡 To proceed with these changes, run the command without --dry-run',
    ]);
    assert.ok(!result.stdout.includes('Transforming src/.hidden.ts'));
    assert.deepEqual(await treeDigest(root), before, 'nothing on disk changed');
  });

  test('a target that is not empty is refused, also with --force, and left exactly as it was', async () => {
    const { root } = await basicProject();
    const existing = path.join(root, 'next-app');
    for (const name of ['vite.config.ts', 'src/pages/Old.tsx', 'keep.txt']) {
      await mkdir(path.dirname(path.join(existing, name)), { recursive: true });
      await writeFile(path.join(existing, name), `${name}\n`);
    }
    const before = await treeDigest(root);
    const refused = await runMigration(root, 'shop', 'next-app', { dryRun: true });
    assert.equal(refused.status, 1);
    assert.equal(refused.failure, 'Target directory next-app already exists and is not empty (pass --force to replace it)');
    assert.equal(refused.stderr, '');
    const forced = await runMigration(root, 'shop', 'next-app', { dryRun: true, force: true });
    assert.equal(forced.status, 0, forced.stderr);
    assert.deepEqual(await treeDigest(root), before, 'neither the source nor the existing target changed');
  });

  test('a Supabase folder is recorded as a tsconfig change; a failing file is recorded too', async () => {
    const { root, project, before } = await esmProject();
    const result = await runMigration(root, 'shop', 'out', { dryRun: true });
    // The dry run foretells the real run's status and summary.
    assert.equal(result.status, 1, result.stderr);
    assert.ok(result.stderr.endsWith(`${ESM_PROBLEMS.replace(ESM_PROBLEMS_HEADING, '❌ The migration would be incomplete: these files need a hand:')}\n`), result.stderr);
    assertLinesInOrder(result.stdout, [
      '➕ Would create: out/postcss.config.mjs ',
      '➕ Would create: out/next.config.mjs ',
      '📁 Detected Supabase folder - excluding from TypeScript compilation',
      '🔄 Would modify: tsconfig.json (Supabase folder excluded from TypeScript compilation)',
      '➕ Would create: out/tsconfig.json ',
      '🔄 Files to modify: 1',
      '🔄 src/weird.tsx: failed: EISDIR: illegal operation on a directory, read',
    ]);
    assert.ok(!existsSync(path.join(root, 'out')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate, confirmation', () => {
  test('declining writes nothing and ends with status 0', async () => {
    const { root, before } = await basicProject();
    const result = runLauncher(['migrate', 'shop'], { cwd: root, input: 'n\n' });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '💰 Value Proposition - Time Savings:',
      '',
      '⚠️  Important Notice:',
      'This migration tool automates most of the conversion, but may require some manual tweaks:',
      '💡 Alternative: Done-for-you service',
      'Learn more: https://vandrel.dev/done-for-you',
    ]);
    assert.ok(result.stdout.includes('🚀 Ready to proceed with enhanced migration?'));
    assert.ok(!result.stdout.includes('Enhanced route structure analysis'));
    assert.deepEqual(await treeDigest(root), before);
  });

  test('with no answer to read, the run fails before writing anything', async () => {
    const { root, before } = await basicProject();
    const result = runLauncher(['migrate', 'shop'], { cwd: root, input: '' });
    assert.equal(result.status, 1);
    assert.equal(
      result.stderr,
      '❌ Migration failed: no answer to the confirmation question (use --yes to skip it)\n',
    );
    assert.deepEqual(await treeDigest(root), before);
  });
});

describe('migrate, an ES module project with Supabase and no App.tsx', () => {
  test('an empty answer means yes; ES module configs, supabase excluded, a failing file reported', async () => {
    const { root, project, before } = await esmProject();
    const result = runLauncher(['migrate', 'shop', 'out'], { cwd: root, input: '\n' });
    // Everything else is migrated and in place, but the run does not pass for a full migration.
    assert.equal(result.status, 1, result.stderr);
    const target = path.join(root, 'out');
    assert.equal(result.stderr.trim(), `❌ Error transforming src/weird.tsx: EISDIR: illegal operation on a directory, read\n${ESM_PROBLEMS}`);
    assertLinesInOrder(result.stdout, [
      '🔍 Enhanced route structure analysis...',
      '',
      '📁 Enhanced file analysis and copying...',
      '📝 Enhanced layout and context provider setup...',
      '🔄 Enhanced component transformations...',
      'Transforming src/lib/util.ts...',
      'Transforming src/weird.tsx...',
      '⚙️ Creating enhanced Next.js configuration...',
      '📝 Writing next.config.mjs as an ES module due to original "type": "module"',
      '📝 Creating TypeScript configuration...',
      '📁 Detected Supabase folder - excluding from TypeScript compilation',
      '  🛣️  Routes migrated: 0',
      '  🔧 Context providers configured: 3',
      '  🎨 CSS files combined: 0',
    ]);
    assert.ok(!result.stdout.includes('🔧 Found'));
    assert.match(await read(path.join(target, 'next.config.mjs')), /\nexport default nextConfig;$/);
    assert.match(await read(path.join(target, 'postcss.config.mjs')), /\nexport default config;$/);
    assert.ok(!existsSync(path.join(target, 'next.config.js')) && !existsSync(path.join(target, 'postcss.config.cjs')));
    const manifest = JSON.parse(await read(path.join(target, 'package.json')));
    assert.equal(manifest.type, 'module');
    assert.deepEqual(JSON.parse(await read(path.join(target, 'tsconfig.json'))).exclude, ['node_modules', 'supabase']);
    const gitignore = (await read(path.join(target, '.gitignore'))).split('\n');
    assert.equal(gitignore.length, 33);
    assert.equal(gitignore[0], '# Dependencies');
    assert.equal(gitignore[32], 'next-env.d.ts');
    assert.ok(existsSync(path.join(target, 'supabase/config.toml')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate --install', () => {
  const cases = [
    { name: 'a successful install', npmStatus: 0 },
    { name: 'a failing install ends the run with status 1, the migrated app in place', npmStatus: 3 },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const { root, project } = await basicProject();
      const before = await treeDigest(project);
      const { env, log } = await fakeNpm(root, c.npmStatus);
      const result = await runMigration(root, 'shop', 'my app', { yes: true, install: true, env });
      assert.equal(result.status, c.npmStatus === 0 ? 0 : 1, result.stderr);
      assert.equal(await read(log), `${path.join(root, 'my app')}\ninstall\n`);
      assertLinesInOrder(result.stdout, ['', '📦 Installing dependencies...']);
      if (c.npmStatus === 0) {
        assert.ok(result.stdout.endsWith('📦 Installing dependencies...\n✅ Dependencies installed successfully!\n'));
      } else {
        assert.ok(!result.stdout.includes('installed successfully'));
        // The run ends with status 1: nothing it printed before the install may read as success.
        assert.doesNotMatch(result.stdout, /Successfully/);
        assert.ok(
          result.stderr.endsWith('❌ Failed to install dependencies: Command failed: npm install (exit status 3)\n'),
          result.stderr,
        );
        assert.ok(existsSync(path.join(root, 'my app/src/app/layout.tsx')));
      }
      assert.deepEqual(await treeDigest(project), before);
    });
  }
});

describe('migrate, failures', () => {
  const ENHANCED = '🚀 Using enhanced migration with improved pattern detection';
  const cases: Array<{ name: string; fixture: string; project?: string; args: [string, string, MigrationRunOptions]; stdout?: string; failure: string }> = [
    {
      name: 'a missing source',
      fixture: 'esm-supabase',
      args: ['missing', 'out', { yes: true }],
      failure: 'Source directory missing does not exist',
    },
    {
      name: 'a missing source in a dry run',
      fixture: 'esm-supabase',
      args: ['missing', 'out', { dryRun: true }],
      failure: 'Source directory missing does not exist',
    },
    {
      name: 'a source without package.json',
      fixture: 'no-package-json',
      args: ['shop', 'out', { yes: true }],
      failure: 'Source directory must contain a package.json file',
    },
    {
      name: 'source and target the same folder',
      fixture: 'esm-supabase',
      args: ['shop', 'shop/', { yes: true }],
      failure: 'Source and destination must not be the same.',
    },
    {
      name: 'a target inside the source',
      fixture: 'esm-supabase',
      args: ['shop', 'shop/next-app', { yes: true }],
      failure: 'Target directory shop/next-app must not be inside the source directory shop',
    },
    {
      name: 'a source inside the target',
      fixture: 'esm-supabase',
      project: 'out/shop',
      args: ['out/shop', 'out', { yes: true }],
      failure: 'Source directory out/shop must not be inside the target directory out',
    },
    {
      name: '-e with --legacy chooses the legacy run',
      fixture: 'esm-supabase',
      args: ['missing', 'out', { yes: true, enhanced: true, legacy: true }],
      stdout: '⚠️  Using legacy migration mode',
      failure: 'Source directory missing does not exist',
    },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const { root } = await copyFixture(c.fixture, c.project);
      roots.push(root);
      const before = await treeDigest(root);
      const result = await runMigration(root, ...c.args);
      assert.equal(result.status, 1);
      assert.equal(result.failure, c.failure);
      assert.equal(result.stderr, '');
      assert.equal(result.stdout.split('\n')[0], c.stdout ?? ENHANCED);
      assert.deepEqual(await treeDigest(root), before, 'nothing was written');
    });
  }
});

describe('migrate, the example shop', () => {
  test('the vite-shop example becomes an App Router project', async () => {
    const { root, project } = await copyProject(path.join(REPO_ROOT, 'examples/vite-shop'), 'vite-shop');
    roots.push(root);
    const before = await treeDigest(project);
    const result = await runMigration(root, 'vite-shop', 'shop-next', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '📊 Enhanced analysis found 6 routes',
      '  📄 / → Home (with layout)',
      '  📄 /products/:id → ProductDetail (with layout)',
      '  📄 /orders → Navigate (redirect to /order-history)',
      '  📄 * → NotFound',
      '🔧 Found 3 context providers:',
      '🎉 Enhanced Migration Completed Successfully!',
      '  🛣️  Routes migrated: 6',
      '  🔧 Context providers configured: 6',
      '  🎨 CSS files combined: 2',
    ]);
    const files = await listFiles(path.join(root, 'shop-next'));
    for (const expected of [
      'src/app/(layout)/layout.tsx',
      'src/app/(layout)/page.tsx',
      'src/app/(layout)/products/[id]/page.tsx',
      'src/app/orders/page.tsx',
      'src/app/client-only.tsx',
      'src/app/providers.tsx',
      'src/app/layout.tsx',
      'src/app/globals.css',
      'src/components/ProductDetail.tsx',
      'next.config.mjs',
      'postcss.config.mjs',
    ]) {
      assert.ok(files.includes(expected), `${expected} is missing`);
    }
    for (const gone of ['index.html', 'vite.config.ts', 'src/main.tsx', 'src/App.tsx', 'src/App.css', 'tsconfig.node.json', 'postcss.config.js']) {
      assert.ok(!files.includes(gone), `${gone} is still there`);
    }
    assert.ok(!files.some((file) => file.startsWith('src/pages/')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate, component transformations', () => {
  test('untouched files stay byte for byte; changed ones keep BOM and CRLF; NavLink brings the compat module', async () => {
    const { root, project } = await copyFixture('basic');
    roots.push(root);
    const added: Record<string, string> = {
      'src/components/Plain.tsx': '\uFEFFexport const Plain = () => <b>plain</b>;\r\n',
      'src/components/Menu.tsx':
        '\uFEFFimport { NavLink } from "react-router";\r\n\r\nexport const Menu = () => <NavLink to="/about">About</NavLink>;\r\n',
    };
    for (const [name, text] of Object.entries(added)) await writeFile(path.join(project, name), text);
    const before = await treeDigest(project);

    const result = await runMigration(root, 'shop', 'next-app', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    const target = path.join(root, 'next-app');
    assert.equal(await read(path.join(target, 'src/components/Plain.tsx')), added['src/components/Plain.tsx']);
    const menu = await read(path.join(target, 'src/components/Menu.tsx'));
    assert.ok(menu.startsWith("\uFEFFimport { NavLink } from '@/components/router-compat';\r\n"), JSON.stringify(menu));
    assert.doesNotMatch(menu, /[^\r]\n/);
    assert.match(await read(path.join(target, 'src/components/router-compat.tsx')), /export function NavLink/);
    assert.match(result.stdout, /^ {2}📦 Added src\/components\/router-compat\.tsx/m);
    assert.deepEqual(await treeDigest(project), before);
  });
});
