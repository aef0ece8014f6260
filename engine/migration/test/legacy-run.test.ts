import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdir, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { runLauncher } from '../../../test/support/engine.js';
import { isExcludedFromCopy, rewriteLegacyPackageJson } from '../legacy/run.js';
import { assertLinesInOrder, copyFixture, recordedCreates } from './project-helpers.js';
import { listFiles, treeDigest } from '../../../test/support/tree.js';
import { fakeNpm } from '../../../test/support/fake-npm.js';
import { runMigration, type MigrationRun } from '../../../test/support/migration.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

async function legacyProject(fixture: string) {
  const { root, project } = await copyFixture(fixture);
  roots.push(root);
  return { root, project, before: await treeDigest(project) };
}

const read = (file: string) => readFile(file, 'utf8');
const LEGACY = '⚠️  Using legacy migration mode';

describe('legacy run, pure pieces', () => {
  const copyCases: Array<[string, boolean]> = [
    ['', false],
    ['node_modules', true],
    ['packages/ui/node_modules/x/index.js', true],
    ['src/pages', true],
    ['src\\pages\\Home.tsx', true],
    ['src/main.tsx', true],
    ['main.tsx', true],
    ['src/App.tsx', true],
    ['src/App.css', true],
    ['src/vite-env.d.ts', true],
    ['vite.config.ts', true],
    ['vite.config.js', true],
    // Whole names only: these files would otherwise be lost.
    ['src/components/MyApp.tsx', false],
    ['src/styles/MyApp.css', false],
    ['src/lib/domain.tsx', false],
    ['tools/domain.tsx', false],
    ['docs/src/pages/intro.md', false],
    ['src/pages-old/Home.tsx', false],
    ['src/node_modules_notes.md', false],
  ];
  for (const [entry, excluded] of copyCases) {
    test(`copy exclusion: ${JSON.stringify(entry)} ${excluded ? 'is left out' : 'is copied'}`, () => {
      assert.equal(isExcludedFromCopy(entry), excluded);
    });
  }

  const manifestCases = [
    {
      name: 'scripts replaced whole, Vite packages gone, Next.js set in place or appended',
      input: {
        name: 'x',
        scripts: { dev: 'vite', preview: 'vite preview', test: 'vitest' },
        type: 'module',
        dependencies: { react: '^18.3.1', 'react-router-dom': '^6', axios: '^1', 'react-helmet': '^6' },
        devDependencies: { vite: '^5', '@vitejs/plugin-react': '^4', typescript: '^5', 'lovable-tagger': '^1' },
      },
      output: {
        name: 'x',
        scripts: { dev: 'next dev', build: 'next build', start: 'next start', lint: 'eslint' },
        type: 'module',
        dependencies: { react: '^18.2.0', axios: '^1', next: '^16.0.0', 'react-dom': '^18.2.0' },
        devDependencies: { typescript: '^5' },
      },
    },
    {
      name: 'absent fields are added at the end',
      input: { name: 'bare' },
      output: {
        name: 'bare',
        scripts: { dev: 'next dev', build: 'next build', start: 'next start', lint: 'eslint' },
        dependencies: { next: '^16.0.0', react: '^18.2.0', 'react-dom': '^18.2.0' },
      },
    },
  ];
  for (const c of manifestCases) {
    test(`package.json: ${c.name}`, () => {
      const input = structuredClone(c.input);
      const output = rewriteLegacyPackageJson(input);
      assert.equal(JSON.stringify(output), JSON.stringify(c.output), 'members and their order');
      assert.deepEqual(input, c.input, 'the input is left alone');
    });
  }
});

const SHOP_FILES = [
  'index.html',
  'package.json',
  'postcss.config.cjs',
  'src/app/admin/index/page.tsx',
  'src/app/admin/userlist/page.tsx',
  'src/app/globals.css',
  'src/app/index/page.tsx',
  'src/app/layout.tsx',
  'src/app/not-found.tsx',
  'src/app/page.tsx',
  'src/app/users/[id]/error.tsx',
  'src/app/users/[id]/loading.tsx',
  'src/app/users/[id]/page.tsx',
  'src/components/Broken.tsx',
  'src/components/Button.css',
  'src/components/Extra.tsx',
  'src/components/Index.tsx',
  'src/components/MyApp.tsx',
  'src/components/NotFound.tsx',
  'src/components/Seo.tsx',
  'src/components/UserList.tsx',
  'src/components/pages/admin/Index.tsx',
  'src/contexts/AuthContext.tsx',
  'src/contexts/ThemeContext.tsx',
  'src/lib/domain.tsx',
  'src/styles/MyApp.css',
  'supabase/config.toml',
  'tools/domain.tsx',
  'tsconfig.json',
].sort((a, b) => a.localeCompare(b));

const SHOP_PACKAGE_JSON = `{
  "name": "o'brien-shop",
  "private": true,
  "type": "module",
  "scripts": {
    "dev": "next dev",
    "build": "next build",
    "start": "next start",
    "lint": "eslint"
  },
  "dependencies": {
    "axios": "^1.7.7",
    "lodash": "^4.17.21",
    "react": "^18.2.0",
    "react-dom": "^18.2.0",
    "react-router-dom": "^6.26.2",
    "next": "^16.0.0"
  },
  "devDependencies": {
    "typescript": "^5.5.3"
  }
}`;

const SHOP_LAYOUT = `import './globals.css'
import { Toaster } from "@/components/ui/toaster";
import { Toaster as Sonner } from "@/components/ui/sonner";
import { TooltipProvider } from "@/components/ui/tooltip";
import { AuthProvider } from "@/contexts/AuthContext";
import { ThemeProvider } from "@/contexts/ThemeContext";

  export const metadata = {
    title: 'o\\'brien-shop',
    description: 'Next.js App',
  }
${'  '}
  export default function RootLayout({
    children,
  }: {
    children: React.ReactNode
  }) {
    return (
      <html lang="en">
        <body>
          <TooltipProvider>
            <Toaster />
            <Sonner />
            <ThemeProvider><AuthProvider>{children}</AuthProvider></ThemeProvider>
          </TooltipProvider>
        </body>
      </html>
    )
  }`;

// What the legacy run prints for the shop, from the first line to the closing checklist.
const SHOP_RUN_LINES = [
  LEGACY,
  '',
  '⚡ Enhanced Migration Notice:',
  '• Comprehensive edge case handling',
  '',
  '🔍 Pre-flight analysis...',
  '📊 Analysis Results:',
  '  🛣️  Routes detected: 4',
  '  🔧 Context providers: 4',
  '  🎨 CSS files to combine: 2',
  '  📄 SEO utilities found: Yes',
  '  🪝 Custom hooks: 0',
  '  📦 Components to transform: 9',
  '',
  '⏱️  Estimated migration time: 16 minutes',
  '💡 Complexity level: Moderate',
  '',
  '',
  '🚀 Starting migration...',
  '',
  '🔍 Analyzing route structure...',
  '',
  '📁 Analyzing project files...',
  '',
  '🗑️ Cleaning up Vite-specific files...',
  '',
  '📝 Creating TypeScript configuration...',
  '📁 Detected Supabase folder - excluding from TypeScript compilation',
  '',
  '🗑️ Removing additional Vite configuration...',
  '',
  '📦 Updating package.json...',
  '',
  '📂 Restructuring project directories...',
  '',
  '📄 Moving and transforming pages...',
  'Converting Index.tsx to app router...',
  'Converting NotFound.tsx to app router...',
  'Converting Index.tsx to app router...',
  'Converting UserList.tsx to app router...',
  '✅ Processed 4 page component(s) from src/pages',
  '',
  '🛣️ Generating App Router routes...',
  '',
  '📝 Creating Next.js core files...',
  'Checking App.tsx for context providers...',
  '',
  '🔄 Transforming components...',
  'Transforming src/App.tsx...',
  'Transforming src/components/Broken.tsx...',
  'Transforming src/vite-env.d.ts...',
  '',
  '🧹 Final cleanup of any remaining Vite files...',
  // Broken.tsx kept its router import; react-helmet went with Seo.tsx's conversion.
  '📦 Keeping react-router-dom in package.json: the sources still import it',
  '',
  '🎉 Enhanced Migration Completed Successfully!',
  '',
  '📊 Migration Statistics:',
  '  📁 Files processed: 9',
  '  📄 Components transformed: 4',
  '  🛣️  Routes migrated: 4',
  '  🔧 Context providers configured: 5',
  '  🎨 CSS files combined: 1',
  '  ⚡ "use client" directives added: 4',
  '  🔄 SEO utilities migrated: Yes',
  '🔗 Next Steps:',
  '│    • Check SEO comments for Next.js metadata migration     │',
  '└─────────────────────────────────────────────────────────────┘',
  '',
  '⚠️  Manual Review Required:',
  '  🔍 Router transformation in src/components/Broken.tsx: Failed to convert React Router code to Next.js.',
  '⚡ Performance Optimization Tips:',
  '✅ Quality Assurance Checklist:',
  '💰 Enhanced Migration Value:',
  '┌─────────────────────────────────────────────────────────────┐',
  '│ Time Saved vs Manual Migration:                            │',
  '│ • Estimated manual effort: 16.3 hours              │',
  '│ • Automated migration: ~15 minutes                         │',
  '│ • Time savings: 16 hours                        │',
  '└─────────────────────────────────────────────────────────────┘',
  '',
  '',
  '🚀 Your Next.js app is ready at out',
  '',
  '📋 Post-Migration Checklist:',
  '',
  '🔧 Required: Remove HelmetProvider from layout',
  '     - Remove any react-helmet imports from layout',
  '',
  '🔧 Optional (if your original project used it heavily)',
  '   • npm install @tanstack/react-query',
  '     → Wrap your app with QueryClient in layout.tsx',
  '   • npm install axios',
  '     → Consider using fetch() or Next.js built-in data fetching',
  '   • npm install lodash @types/lodash',
  '     → Consider tree-shaking or using individual packages',
  '',
  '⚠️  Only if you encounter errors, you may need to:',
  '     - Consider Server Components for better performance',
  '   • Authentication detected - consider:',
  '     - Reviewing auth context and session management',
  '',
  '✅ Next Steps (Required):',
  '',
  '🧪 Test These Areas:',
  '   • API calls and data fetching',
  '   • Authentication flows',
  '   • Mobile responsiveness',
  '',
  '⚠️  If You See These Errors:',
  '     → Update import paths to use @ alias or relative paths',
];

// One legacy run of the shop, looked at one behaviour per test.
describe('migrate --legacy, real run', () => {
  let shop: Awaited<ReturnType<typeof legacyProject>>;
  let run: MigrationRun;
  let target: string;
  before(async () => {
    shop = await legacyProject('legacy-shop');
    run = await runMigration(shop.root, 'shop', 'out', { legacy: true, yes: true });
    target = path.join(shop.root, 'out');
  });
  const fromSource = (file: string) => read(path.join(shop.project, file));

  test('-y converts pages, runs every step without the question and ends with the checklist', () => {
    assert.equal(run.status, 0, run.stderr);
    assertLinesInOrder(run.stdout, SHOP_RUN_LINES);
    assert.ok(!run.stdout.includes('Important Notice'), 'no question with -y');
    assert.ok(!run.stdout.includes('Value Proposition'), 'no value block before the run');
    assert.match(run.stderr, /^❌ Router code transformation failed for src\/components\/Broken\.tsx: Failed to convert/);
  });

  test('the target holds the fixed layout, package.json, PostCSS config and a tsconfig without supabase', async () => {
    assert.deepEqual(await listFiles(target), SHOP_FILES);
    assert.equal(await read(path.join(target, 'package.json')), SHOP_PACKAGE_JSON);
    assert.equal(await read(path.join(target, 'src/app/layout.tsx')), SHOP_LAYOUT);
    assert.equal(
      await read(path.join(target, 'postcss.config.cjs')),
      'module.exports = {\n      plugins: {\n        tailwindcss: {},\n        autoprefixer: {},\n      }\n  }',
    );
    assert.deepEqual(JSON.parse(await read(path.join(target, 'tsconfig.json'))).exclude, ['node_modules', 'supabase']);
    assert.equal(await read(path.join(target, 'src/app/globals.css')), await fromSource('src/index.css'));
  });

  test('each page gets a route folder importing it; two pages of one name keep a folder each', async () => {
    // A page named Index gets its own folder; the root comes from App.tsx through the route generator.
    assert.equal(await read(path.join(target, 'src/app/index/page.tsx')), "import Index from '@/components/Index';\nexport default Index;");
    assert.match(await read(path.join(target, 'src/app/page.tsx')), /import Index from '@\/components\/Index';/);
    assert.match(await read(path.join(target, 'src/components/Index.tsx')), /import Link from "next\/link";/);
    assert.equal(
      await read(path.join(target, 'src/app/admin/index/page.tsx')),
      "import Index from '@/components/pages/admin/Index';\nexport default Index;",
    );
    assert.match(await read(path.join(target, 'src/components/pages/admin/Index.tsx')), /Admin index/);
    assert.equal(
      await read(path.join(target, 'src/app/admin/userlist/page.tsx')),
      "import UserList from '@/components/UserList';\nexport default UserList;",
    );
  });

  test('components are converted; one that fails is still written, with the directive; nothing is lost', async () => {
    assert.equal(await read(path.join(target, 'src/components/Broken.tsx')), `'use client';\n\n${await fromSource('src/components/Broken.tsx')}`);
    assert.match(await read(path.join(target, 'src/components/Seo.tsx')), /import Head from "next\/head";/);
    // The top-level components folder joins src/components.
    assert.equal(await read(path.join(target, 'src/components/Button.css')), await fromSource('src/components/Button.css'));
    assert.equal(await read(path.join(target, 'src/components/Extra.tsx')), await fromSource('components/Extra.tsx'));
  });

  test('the source stays byte for byte as it was', async () => {
    assert.deepEqual(await treeDigest(shop.project), shop.before);
  });
});

describe('migrate --legacy, other projects', () => {
  test('an existing layout component becomes the root layout; a failing npm install fails the run', async () => {
    const { root, project, before } = await legacyProject('legacy-layout');
    const { env, log } = await fakeNpm(root, 3);
    const result = await runMigration(root, 'shop', 'site', { legacy: true, yes: true, install: true, env });
    assert.equal(result.status, 1, result.stderr);
    const target = path.join(root, 'site');
    assertLinesInOrder(result.stdout, [
      '📄 Moving and transforming pages...',
      '⚠️ No src/pages directory found - skipping page migration',
      '📝 Creating Next.js core files...',
      'Found existing Layout component, using it as root layout...',
      '  🛣️  Routes migrated: 0',
      '  🔧 Context providers configured: 0',
      '  🎨 CSS files combined: 0',
      '📋 Post-Migration Checklist:',
      '',
      '⚠️  Only if you encounter errors, you may need to:',
      '   • Add "use client" directive (if components break):',
      '',
      '🔄 Installing dependencies...',
    ]);
    for (const absent of ['Checking App.tsx', 'Optional (if', 'Required: Remove', 'Authentication', 'Manual Review']) {
      assert.ok(!result.stdout.includes(absent), absent);
    }
    assert.equal(result.stderr, '❌ Error installing dependencies: Command failed: npm install (exit status 3)\n');
    assert.equal(await read(log), `${target}\ninstall\n`);
    assert.equal(
      await read(path.join(target, 'src/app/layout.tsx')),
      [
        "import './globals.css'",
        'import Link from "next/link";',
        '',
        'export default function Layout() {',
        '  return (',
        '    <html><body><main>',
        '          <Link href="/">Home</Link>',
        '          {children}',
        '        </main></body></html>',
        '  );',
        '}',
        '',
      ].join('\n'),
    );
    assert.deepEqual(await listFiles(target), [
      'package.json',
      'postcss.config.cjs',
      'src/app/layout.tsx',
      'src/app/not-found.tsx',
      'src/app/page.tsx',
      'src/components/Home.tsx',
      'src/components/Layout.tsx',
      'src/components/NotFound.tsx',
      'tsconfig.json',
    ]);
    assert.deepEqual(await treeDigest(project), before);
  });

  const errorPages = [
    { name: 'a named export', page: 'export function Error() {\n  return <p>Oops</p>;\n}\n', imports: "import { Error } from '@/components/Error';" },
    { name: 'a default export', page: 'export default function ErrorPage() {\n  return <p>Oops</p>;\n}\n', imports: "import Error from '@/components/Error';" },
  ];
  for (const c of errorPages) {
    test(`an Error page with ${c.name} gives a client error.tsx that imports it that way`, async () => {
      const { root, project } = await copyFixture('legacy-layout');
      roots.push(root);
      await mkdir(path.join(project, 'src/pages'));
      await writeFile(path.join(project, 'src/pages/Error.tsx'), c.page);
      const before = await treeDigest(project);
      const result = await runMigration(root, 'shop', 'site', { legacy: true, yes: true });
      assert.equal(result.status, 0, result.stderr);
      assert.equal(
        await read(path.join(root, 'site/src/app/error.tsx')),
        ["'use client';", '', c.imports, 'export default Error;'].join('\n'),
      );
      assert.deepEqual(await treeDigest(project), before);
    });
  }

  test('a layout component that cannot be converted is reported and no layout is written', async () => {
    const { root, project } = await copyFixture('legacy-layout');
    roots.push(root);
    await writeFile(path.join(project, 'src/components/Layout.tsx'), 'export default function Layout() {\n  return <main>;\n}\n');
    const before = await treeDigest(project);
    const result = await runMigration(root, 'shop', 'site', { legacy: true, yes: true });
    assert.equal(result.status, 0, result.stderr);
    assert.match(result.stderr, /^❌ Layout transformation failed: Failed to convert React Router code to Next\.js\./);
    assert.ok(result.stdout.includes('🎉 Enhanced Migration Completed Successfully!'));
    assert.ok(!existsSync(path.join(root, 'site/src/app/layout.tsx')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

describe('migrate --legacy, links', () => {
  for (const mode of ['-y', '--dry-run'] as const) {
    test(`${mode}: a link to a missing file in src or src/pages is passed over, not read`, async () => {
      const { root, project } = await copyFixture('legacy-layout');
      roots.push(root);
      await mkdir(path.join(project, 'src/pages'));
      await symlink('../../../elsewhere/Gone.tsx', path.join(project, 'src/pages/Gone.tsx'));
      await symlink('../../../elsewhere/Shared.tsx', path.join(project, 'src/components/Shared.tsx'));
      const before = await treeDigest(project);
      const result = await runMigration(root, 'shop', 'site', { legacy: true, ...(mode === '-y' ? { yes: true } : { dryRun: true }) });
      assert.equal(result.status, 0, result.stderr);
      assert.equal(result.stderr, '');
      assert.ok(result.stdout.includes('✅ Processed 0 page component(s) from src/pages'));
      assert.ok(!result.stdout.includes('Transforming src/components/Shared.tsx'));
      assert.deepEqual(await treeDigest(project), before);
    });
  }

  const linkedFolders = [
    { name: 'a source given as a link to the project', source: 'linked-shop', target: 'site' },
    { name: 'a target given as a link to an empty folder', source: 'shop', target: 'linked-site' },
    { name: 'both given as links', source: 'linked-shop', target: 'linked-site' },
  ];
  for (const c of linkedFolders) {
    test(`${c.name}: the copy goes through the links and the source stays as it was`, async () => {
      const { root, project } = await copyFixture('legacy-layout');
      roots.push(root);
      await symlink('shop', path.join(root, 'linked-shop'));
      await mkdir(path.join(root, 'site'));
      await symlink('site', path.join(root, 'linked-site'));
      const before = await treeDigest(project);
      const result = await runMigration(root, c.source, c.target, { legacy: true, yes: true });
      assert.equal(result.status, 0, result.stderr);
      assert.ok(existsSync(path.join(root, 'site/src/app/layout.tsx')));
      assert.ok(existsSync(path.join(root, 'site/src/components/Home.tsx')));
      assert.deepEqual(await treeDigest(project), before);
    });
  }
});

describe('migrate --legacy --dry-run', () => {
  test('previews the copy and every write, installs nothing and leaves no trace', async () => {
    const { root, before } = await legacyProject('legacy-shop');
    const { env, log } = await fakeNpm(root, 0);
    const result = await runMigration(root, 'shop', 'next-app', { legacy: true, dryRun: true, install: true, env });
    assert.equal(result.status, 0, result.stderr);
    assert.ok(!result.stdout.includes('Important Notice'));
    const copied = [
      'components',
      'components/Extra.tsx',
      'index.html',
      'package.json',
      'src',
      'src/components',
      'src/components/Broken.tsx',
      'src/components/Button.css',
      'src/components/MyApp.tsx',
      'src/components/Seo.tsx',
      'src/contexts',
      'src/contexts/AuthContext.tsx',
      'src/contexts/ThemeContext.tsx',
      'src/index.css',
      'src/lib',
      'src/lib/domain.tsx',
      'src/styles',
      'src/styles/MyApp.css',
      'supabase',
      'supabase/config.toml',
      'tools',
      'tools/domain.tsx',
      'tsconfig.json',
    ];
    const written = [
      'postcss.config.cjs',
      'tsconfig.json',
      'src/components/Index.tsx',
      'src/app/index/page.tsx',
      'src/components/NotFound.tsx',
      'src/app/not-found.tsx',
      'src/components/pages/admin/Index.tsx',
      'src/app/admin/index/page.tsx',
      'src/components/UserList.tsx',
      'src/app/admin/userlist/page.tsx',
      'src/app/layout.tsx',
    ];
    const expected = [...copied, ...written].map((entry) => `next-app/${entry}`);
    assert.deepEqual(recordedCreates(result.stdout), expected);
    assertLinesInOrder(result.stdout, [
      LEGACY,
      '',
      '🔍 DRY RUN: Analyzing changes...',
      '📁 Detected Supabase folder - excluding from TypeScript compilation',
      '🔄 Would modify: tsconfig.json (Supabase folder excluded from TypeScript compilation)',
      '➕ Would create: next-app/tsconfig.json ',
      '🛣️ Generating App Router routes...',
      '',
      '📝 Creating Next.js core files...',
      'Transforming src/App.tsx...',
      '',
      '✅ Simulation completed successfully!',
      '',
      '📋 Dry Run Summary:',
      '',
      'File Operations:',
      `➕ Files to create: ${expected.length}`,
      '🔄 Files to modify: 1',
      '🗑️  Files to delete: 0',
      '📦 Files to move: 0',
      '',
      'Dependencies:',
      'To be added:',
      '  + next (dependency)',
      '  + react (dependency)',
      '  + react-dom (dependency)',
      '',
      'Code Transformations:',
      '🔄 src/App.tsx: router code migration',
      '🔄 src/components/Broken.tsx: router code migration',
      '🔄 src/components/Broken.tsx: router code migration failed: Failed to convert React Router code to Next.js.',
      '🔄 src/components/Seo.tsx: helmet to metadata migration',
      '',
      '💡 To proceed with these changes, run the command without --dry-run',
    ]);
    assert.ok(!result.stdout.includes('To be removed:'));
    assert.ok(!result.stdout.includes('Installing dependencies'));
    assert.ok(!existsSync(log), 'npm did not run');
    assert.ok(!existsSync(path.join(root, 'next-app')));
    assert.deepEqual(await treeDigest(path.join(root, 'shop')), before);
  });
});

describe('migrate --legacy, confirmation and refusals', () => {
  test('declining after the notice writes nothing and ends with status 0', async () => {
    const { root, project, before } = await legacyProject('legacy-layout');
    const result = runLauncher(['migrate', 'shop', '--legacy'], { cwd: root, input: 'n\n' });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '💡 Complexity level: Simple',
      '',
      '',
      '⚠️  Important Notice:',
      '• Some Next.js and React knowledge may be helpful',
      '',
      '💡 Alternative: Done-for-you service',
      'where our developers handle the entire migration for you.',
    ]);
    // The question follows the notice without an empty line of its own.
    assert.match(result.stdout, /\nLearn more: https:\/\/vandrel\.dev\/done-for-you\n\? ?\n🚀 Ready to proceed with enhanced migration\?/u);
    assert.ok(!result.stdout.includes('Starting migration'));
    assert.ok(!existsSync(path.join(root, 'next-app')));
    assert.deepEqual(await treeDigest(project), before);
  });

  test('no answer to read: status 1, one "❌" line, nothing written', async () => {
    const { root } = await legacyProject('legacy-layout');
    const before = await treeDigest(root);
    const result = runLauncher(['migrate', 'shop', '--legacy'], { cwd: root, input: '' });
    assert.equal(result.status, 1);
    assert.equal(result.stderr, '❌ Migration failed: no answer to the confirmation question (use --yes to skip it)\n');
    assert.equal(result.stdout.split('\n')[0], LEGACY);
    assert.deepEqual(await treeDigest(root), before);
  });

  const refusals = [
    { name: 'a target inside the source', target: 'shop/next-app', failure: 'Target directory shop/next-app must not be inside the source directory shop' },
    { name: 'the source as target', target: './shop', failure: 'Source and destination must not be the same.' },
  ];
  for (const c of refusals) {
    test(`${c.name}: refused, nothing written`, async () => {
      const { root } = await legacyProject('legacy-layout');
      const before = await treeDigest(root);
      const result = await runMigration(root, 'shop', c.target, { legacy: true, yes: true });
      assert.equal(result.status, 1);
      assert.equal(result.failure, c.failure);
      assert.equal(result.stderr, '');
      assert.equal(result.stdout.split('\n')[0], LEGACY);
      assert.deepEqual(await treeDigest(root), before);
    });
  }
});
