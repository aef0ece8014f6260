import assert from 'node:assert/strict';
import { readFile, rm, writeFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { withNextjsPlugin } from '../enhanced/oxlint-config.js';
import { NEXT_ROUTE_EXPORTS } from '../enhanced/texts.js';
import { appLinter } from '../linter.js';
import { assertLinesInOrder, copyFixture } from './project-helpers.js';
import { treeDigest } from '../../../test/support/tree.js';
import { runMigration } from '../../../test/support/migration.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

const IGNORES = '"ignorePatterns": [".next/**", "out/**", "build/**", "next-env.d.ts"]';
// The names themselves are Next's list; what is tested is where they go.
const NEXT_EXPORTS = NEXT_ROUTE_EXPORTS;
const ALLOWED = `"allowExportNames": [${NEXT_EXPORTS.map((name) => JSON.stringify(name)).join(', ')}]`;

describe("an app's own oxlint config gets the nextjs plugin and ignores Next's build output", () => {
  // What a config already set up for Next has, so that a case shows only its own part.
  const ERRORS = '"nextjs/no-html-link-for-pages": "error", "nextjs/no-sync-scripts": "error"';
  const SET_UP = `"plugins": ["nextjs"], ${IGNORES}`;
  const cases: Array<{ name: string; input: string; output: string | undefined }> = [
    {
      name: "create-vite's config: the plugin joins its list, Next's two error rules and the fast-refresh rule's route exports join its rules, the ignores come last",
      input: [
        '{',
        '  "$schema": "./node_modules/oxlint/configuration_schema.json",',
        '  "plugins": ["react", "typescript", "oxc"],',
        '  "rules": {',
        '    "react/rules-of-hooks": "error",',
        '    "react/only-export-components": ["warn", { "allowConstantExport": true }]',
        '  }',
        '}',
        '',
      ].join('\n'),
      output: [
        '{',
        '  "$schema": "./node_modules/oxlint/configuration_schema.json",',
        '  "plugins": ["react", "typescript", "oxc", "nextjs"],',
        '  "rules": {',
        '    "react/rules-of-hooks": "error",',
        `    "react/only-export-components": ["warn", { "allowConstantExport": true, ${ALLOWED} }],`,
        '    "nextjs/no-html-link-for-pages": "error",',
        '    "nextjs/no-sync-scripts": "error"',
        '  },',
        `  ${IGNORES}`,
        '}',
        '',
      ].join('\n'),
    },
    {
      name: 'the fast-refresh rule by its severity alone or with options; a Next rule the app set keeps its level',
      input: [
        `{ ${SET_UP}, "rules": {`,
        '  "nextjs/no-sync-scripts": "warn",',
        '  "react-refresh/only-export-components": "warn",',
        '  "react/only-export-components": ["error"],',
        '  "react/jsx-no-useless-fragment": ["warn", {}]',
        '} }',
      ].join('\n'),
      output: [
        `{ ${SET_UP}, "rules": {`,
        '  "nextjs/no-sync-scripts": "warn",',
        `  "react-refresh/only-export-components": ["warn", { ${ALLOWED} }],`,
        `  "react/only-export-components": ["error", { ${ALLOWED} }],`,
        '  "react/jsx-no-useless-fragment": ["warn", {}],',
        '  "nextjs/no-html-link-for-pages": "error"',
        '} }',
      ].join('\n'),
    },
    {
      name: 'route export names of its own are kept and the missing ones join them; a rule turned off stays off',
      input: `{ ${SET_UP}, "rules": { ${ERRORS}, "react/only-export-components": ["warn", { "allowExportNames": ["metadata", "loader"] }], "react-refresh/only-export-components": "off" } }`,
      output: `{ ${SET_UP}, "rules": { ${ERRORS}, "react/only-export-components": ["warn", { "allowExportNames": ["metadata", "loader", ${NEXT_EXPORTS.slice(1).map((name) => JSON.stringify(name)).join(', ')}] }], "react-refresh/only-export-components": "off" } }`,
    },
    {
      name: 'lists one a line, comments and a trailing comma kept; only what is missing is added',
      input: [
        '{',
        '  // our plugins',
        '  "plugins": [',
        '    "react",',
        '    "import",',
        '  ],',
        '  "ignorePatterns": [".next/**", "dist"],',
        '}',
      ].join('\n'),
      output: [
        '{',
        '  // our plugins',
        '  "plugins": [',
        '    "react",',
        '    "import",',
        '    "nextjs",',
        '  ],',
        '  "ignorePatterns": [".next/**", "dist", "out/**", "build/**", "next-env.d.ts"],',
        `  "rules": { ${ERRORS} },`,
        '}',
      ].join('\n'),
    },
    {
      name: "no plugins: oxlint's default ones stay beside nextjs",
      input: '{\n  "rules": {}\n}',
      output: `{\n  "rules": { ${ERRORS} },\n  "plugins": ["unicorn", "typescript", "oxc", "nextjs"],\n  ${IGNORES}\n}`,
    },
    {
      name: 'already set up: the text as it was',
      input: `{ ${SET_UP}, "rules": { ${ERRORS} } }`,
      output: `{ ${SET_UP}, "rules": { ${ERRORS} } }`,
    },
    { name: 'plugins that are not a list of names: nothing to extend', input: '{ "plugins": "react" }', output: undefined },
    { name: 'not an object', input: '["react"]', output: undefined },
    { name: 'text that does not parse', input: '{ "plugins": [', output: undefined },
  ];
  for (const c of cases) test(c.name, () => assert.equal(withNextjsPlugin(c.input), c.output));
});

describe('the linter an app keeps', () => {
  const cases: Array<[name: string, manifest: Record<string, unknown>, linter: ReturnType<typeof appLinter>]> = [
    ["create-vite's lint script", { scripts: { lint: 'oxlint' }, devDependencies: { oxlint: '^1.97.0' } }, 'oxlint'],
    ['ESLint', { scripts: { lint: 'eslint .' } }, 'eslint'],
    ['both in the lint script', { scripts: { lint: 'oxlint && eslint .' } }, 'both'],
    ['both, through scripts of their own', { scripts: { lint: 'npm run lint:ox && npm run lint:es', 'lint:ox': 'oxlint src', 'lint:es': 'eslint src' } }, 'both'],
    ['an ESLint plugin named after oxlint is ESLint', { scripts: { lint: 'eslint . --plugin eslint-plugin-oxlint' } }, 'eslint'],
    ['no script, oxlint declared', { devDependencies: { oxlint: '^1.0.0' } }, 'oxlint'],
    ['no linter at all: ESLint, as Next sets up', { scripts: { dev: 'vite' } }, 'eslint'],
  ];
  for (const [name, manifest, linter] of cases) test(name, () => assert.equal(appLinter(manifest), linter));
});

const read = (file: string) => readFile(file, 'utf8');

describe('migrate, an oxlint app', () => {
  test('keeps oxlint: its lint script, its config with the nextjs plugin; no ESLint comes in', async () => {
    const { root, project } = await copyFixture('oxlint-app', 'app');
    roots.push(root);
    const before = await treeDigest(root);
    const run = await runMigration(root, 'app', 'out', { yes: true });
    assert.equal(run.status, 0, run.stderr);
    assertLinesInOrder(run.stdout, ['🧹 Setting up oxlint for Next.js...', "📝 .oxlintrc.json: Next.js rules added (oxlint's nextjs plugin), Next's build output ignored"]);
    assert.ok(!run.stdout.includes('ESLint'), run.stdout);
    const target = path.join(root, 'out');
    const { scripts, devDependencies } = JSON.parse(await read(path.join(target, 'package.json')));
    assert.equal(scripts.lint, 'oxlint');
    assert.deepEqual(Object.keys(devDependencies).filter((name) => /eslint/.test(name)), []);
    assert.equal(devDependencies.oxlint, '^1.97.0');
    assert.ok(!existsSync(path.join(target, 'eslint.config.mjs')));
    const config = JSON.parse(await read(path.join(target, '.oxlintrc.json')));
    const own = JSON.parse(await read(path.join(project, '.oxlintrc.json')));
    assert.deepEqual(config, {
      ...own,
      plugins: ['react', 'typescript', 'oxc', 'nextjs'],
      rules: {
        ...own.rules,
        'react/only-export-components': ['warn', { allowConstantExport: true, allowExportNames: NEXT_EXPORTS }],
        'nextjs/no-html-link-for-pages': 'error',
        'nextjs/no-sync-scripts': 'error',
      },
      ignorePatterns: ['.next/**', 'out/**', 'build/**', 'next-env.d.ts'],
    });
    assert.deepEqual(await treeDigest(root).then((after) => [...before].filter(([entry, digest]) => after.get(entry) !== digest)), []);
  });

  test('on its defaults (no config): a config of those defaults and the plugin', async () => {
    const { root, project } = await copyFixture('oxlint-app', 'app');
    roots.push(root);
    await rm(path.join(project, '.oxlintrc.json'));
    const run = await runMigration(root, 'app', 'out', { yes: true });
    assert.equal(run.status, 0, run.stderr);
    const config = JSON.parse(await read(path.join(root, 'out/.oxlintrc.json')));
    assert.deepEqual(config.plugins, ['unicorn', 'typescript', 'oxc', 'nextjs']);
    assert.ok(!existsSync(path.join(root, 'out/eslint.config.mjs')));
  });

  test('with ESLint beside it: ESLint set up as for any ESLint app, and oxlint keeps running first', async () => {
    const { root, project } = await copyFixture('oxlint-app', 'app');
    roots.push(root);
    const manifest = JSON.parse(await read(path.join(project, 'package.json')));
    manifest.scripts.lint = 'oxlint && eslint .';
    manifest.devDependencies.eslint = '^9.30.0';
    await writeFile(path.join(project, 'package.json'), JSON.stringify(manifest, null, 2));
    const run = await runMigration(root, 'app', 'out', { yes: true });
    assert.equal(run.status, 0, run.stderr);
    const target = path.join(root, 'out');
    const { scripts, devDependencies } = JSON.parse(await read(path.join(target, 'package.json')));
    assert.equal(scripts.lint, 'oxlint && eslint');
    assert.deepEqual([devDependencies.eslint, devDependencies['eslint-config-next']], ['^9.30.0', '^16.0.0']);
    assert.ok(existsSync(path.join(target, 'eslint.config.mjs')));
    assert.ok(JSON.parse(await read(path.join(target, '.oxlintrc.json'))).plugins.includes('nextjs'));
  });
});
