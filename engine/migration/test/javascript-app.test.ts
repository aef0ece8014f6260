import assert from 'node:assert/strict';
import { readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { nextJsconfig } from '../jsconfig.js';
import { runMigration } from '../../../test/support/migration.js';
import { listFiles, treeDigest } from '../../../test/support/tree.js';
import { assertLinesInOrder, copyFixture } from './project-helpers.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

async function javaScriptApp() {
  const { root, project } = await copyFixture('javascript-app', 'app');
  roots.push(root);
  return { root, project };
}

// What the migration writes of its own, in the form each kind of app gets it.
const GENERATED = {
  javascript: [
    'eslint.config.mjs',
    'jsconfig.json',
    'next.config.mjs',
    'src/app/(shell)/entries/[id]/page.jsx',
    'src/app/(shell)/layout.jsx',
    'src/app/(shell)/page.jsx',
    'src/app/client-only.jsx',
    'src/app/error.jsx',
    'src/app/layout.jsx',
    'src/app/loading.jsx',
    'src/app/not-found.jsx',
    'src/components/router-compat.jsx',
    'src/vite-stand-ins/pwa-register.js',
  ],
  typescript: [
    'eslint.config.mjs',
    'next-env.d.ts',
    'next.config.mjs',
    'src/app/(shell)/entries/[id]/page.tsx',
    'src/app/(shell)/layout.tsx',
    'src/app/(shell)/page.tsx',
    'src/app/client-only.tsx',
    'src/app/error.tsx',
    'src/app/layout.tsx',
    'src/app/loading.tsx',
    'src/app/not-found.tsx',
    'src/components/router-compat.tsx',
    'src/env.d.ts',
    'src/vite-stand-ins/pwa-register.ts',
    'tsconfig.json',
  ],
};

const OWN_FILES = ['src/components/Entry.jsx', 'src/components/Home.jsx', 'src/components/Shell.jsx', 'src/pwa.js'];

describe('migrate: a JavaScript app', () => {
  test('stays JavaScript: generated modules are .jsx/.js without types, no TypeScript is added, every codemod ran', async () => {
    const { root, project } = await javaScriptApp();
    const before = await treeDigest(project);
    const result = await runMigration(root, 'app', 'next', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    assertLinesInOrder(result.stdout, [
      '  📦 Added src/components/router-compat.jsx (NavLink, Navigate, useMatch and the outlet context on the Next.js router)',
      '📝 Creating jsconfig.json (a JavaScript app: no TypeScript added)...',
    ]);
    const target = path.join(root, 'next');
    const files = (await listFiles(target)).filter((file) => /\.(?:[cm]?[jt]sx?|json)$/.test(file) && file !== 'package.json').sort();
    assert.deepEqual(files, [...GENERATED.javascript, ...OWN_FILES].sort());

    const read = (file: string) => readFile(path.join(target, file), 'utf8');
    // Every module parses as JavaScript: a type left in a generated or converted file would not.
    for (const file of files.filter((name) => name.startsWith('src/'))) {
      const text = await read(file);
      assert.doesNotThrow(() => bareParse('jsx', text), `${file} is not JavaScript:\n${text}`);
      assert.doesNotMatch(text, /react-router|import\.meta\.env/, file);
    }
    assert.match(await read('src/components/Shell.jsx'), /export default function Shell\(\{ children \}\) \{[^]*\{children\}/);
    assert.match(await read('src/components/Shell.jsx'), /process\.env\.NEXT_PUBLIC_LOG_NAME/);
    assert.match(await read('src/components/Entry.jsx'), /const state = null;/);
    assert.match(await read('src/pwa.js'), /from '@\/vite-stand-ins\/pwa-register'/);
    assert.deepEqual(JSON.parse(await read('jsconfig.json')), { compilerOptions: { paths: { '@/*': ['./src/*'] } } });

    const manifest = JSON.parse(await read('package.json'));
    const declared = Object.keys({ ...manifest.dependencies, ...manifest.devDependencies });
    assert.deepEqual(
      declared.filter((name) => name === 'typescript' || name.startsWith('@types/')),
      [],
      'no TypeScript or type packages the app did not have',
    );
    assert.equal(manifest.scripts['type-check'], undefined);
    assert.doesNotMatch(await read('eslint.config.mjs'), /typescript/);
    assert.deepEqual(await treeDigest(project), before, 'the source project is byte for byte as it was');
  });

  test('an app with any sign of TypeScript (a tsconfig.json, the package, a .tsx source) keeps getting TypeScript files', async () => {
    const cases: Array<[string, (project: string) => Promise<void>]> = [
      ['tsconfig.json', (project) => writeFile(path.join(project, 'tsconfig.json'), '{ "compilerOptions": { "jsx": "react-jsx" } }\n')],
      [
        'typescript package',
        async (project) => {
          const file = path.join(project, 'package.json');
          const manifest = JSON.parse(await readFile(file, 'utf8'));
          manifest.devDependencies.typescript = '^5.8.0';
          await writeFile(file, JSON.stringify(manifest));
        },
      ],
      ['a .tsx source', (project) => writeFile(path.join(project, 'src/components/Badge.tsx'), 'export const Badge = () => <b />;\n')],
    ];
    for (const [name, declare] of cases) {
      const { root, project } = await javaScriptApp();
      await declare(project);
      const result = await runMigration(root, 'app', 'next', { yes: true });
      assert.equal(result.status, 0, `${name}: ${result.stderr}`);
      const files = (await listFiles(path.join(root, 'next'))).filter((file) => /\.(?:[cm]?[jt]sx?|json)$/.test(file) && file !== 'package.json').sort();
      const own = name === 'a .tsx source' ? [...OWN_FILES, 'src/components/Badge.tsx'] : OWN_FILES;
      assert.deepEqual(files, [...GENERATED.typescript, ...own].sort(), name);
    }
  });
});

describe('nextJsconfig', () => {
  test("keeps the app's own settings and adds the aliases the migrated imports need", () => {
    const cases: Array<[string, Record<string, unknown>, Record<string, string[]>, Record<string, unknown>]> = [
      ['none of its own', {}, {}, { compilerOptions: { paths: { '@/*': ['./src/*'] } } }],
      [
        'its own paths, options and other keys',
        { compilerOptions: { checkJs: true, paths: { '#*': ['./*'] } }, typeAcquisition: { enable: true } },
        { '@pages': ['./src/components'] },
        { compilerOptions: { checkJs: true, paths: { '#*': ['./*'], '@pages': ['./src/components'], '@/*': ['./src/*'] } }, typeAcquisition: { enable: true } },
      ],
      // `@/*` always means src, from wherever baseUrl is.
      ['a baseUrl of src', { compilerOptions: { baseUrl: 'src', paths: { '@/*': ['./lib/*'] } } }, {}, { compilerOptions: { baseUrl: 'src', paths: { '@/*': ['./*'] } } }],
    ];
    for (const [name, own, extra, expected] of cases) assert.deepEqual(nextJsconfig(own, extra), expected, name);
  });
});
