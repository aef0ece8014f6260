import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { hasNextRules, withNextPlugin } from '../enhanced/eslint-config.js';

const NEXT_PART = [
  "  { ...nextPlugin.configs['core-web-vitals'], files: ['**/*.{js,jsx,mjs,cjs,ts,tsx,mts,cts}'] },",
  "  { languageOptions: { globals: { process: 'readonly' } } },",
  "  { ignores: ['.next/**', 'out/**', 'build/**', 'next-env.d.ts'] },",
  '];',
];

describe("an app's own flat ESLint config gets Next's plugin", () => {
  const cases: Array<{ name: string; input: string; output: string | undefined }> = [
    {
      name: 'ES module with imports: the import joins them, the config keeps its text under a name',
      input: [
        "import js from '@eslint/js'",
        "import tseslint from 'typescript-eslint'",
        '',
        'export default tseslint.config(',
        "  { ignores: ['dist'] },",
        '  js.configs.recommended,',
        ')',
        '',
      ].join('\n'),
      output: [
        "import js from '@eslint/js'",
        "import tseslint from 'typescript-eslint'",
        "import nextPlugin from '@next/eslint-plugin-next';",
        '',
        'const appConfig = tseslint.config(',
        "  { ignores: ['dist'] },",
        '  js.configs.recommended,',
        ')',
        '',
        '// Next.js rules, added when the app moved to Next.js.',
        'export default [',
        '  ...[appConfig].flat(),',
        ...NEXT_PART,
        '',
      ].join('\n'),
    },
    {
      name: 'ES module exporting one object, no imports: the import goes before the export; names already taken get a number',
      input: "const appConfig = { rules: {} };\nexport default { nextPlugin: 1 };",
      output: [
        'const appConfig = { rules: {} };',
        "import nextPlugin1 from '@next/eslint-plugin-next';",
        '',
        'const appConfig1 = { nextPlugin: 1 };',
        '',
        '// Next.js rules, added when the app moved to Next.js.',
        'export default [',
        '  ...[appConfig1].flat(),',
        "  { ...nextPlugin1.configs['core-web-vitals'], files: ['**/*.{js,jsx,mjs,cjs,ts,tsx,mts,cts}'] },",
        "  { languageOptions: { globals: { process: 'readonly' } } },",
        "  { ignores: ['.next/**', 'out/**', 'build/**', 'next-env.d.ts'] },",
        '];',
      ].join('\n'),
    },
    {
      name: 'CommonJS',
      input: "const js = require('@eslint/js');\n\nmodule.exports = [js.configs.recommended];\n",
      output: [
        "const js = require('@eslint/js');",
        '',
        "const nextPlugin = require('@next/eslint-plugin-next');",
        '',
        'const appConfig = [js.configs.recommended];',
        '',
        '// Next.js rules, added when the app moved to Next.js.',
        'module.exports = [',
        '  ...[appConfig].flat(),',
        ...NEXT_PART,
        '',
      ].join('\n'),
    },
    { name: 'a function declaration is no config value to extend', input: 'export default function config() {}', output: undefined },
    { name: 'no export at all', input: "import js from '@eslint/js';\n", output: undefined },
    { name: 'text that does not parse', input: 'export default [', output: undefined },
  ];
  for (const c of cases) test(c.name, () => assert.equal(withNextPlugin(c.input), c.output));

  test('the CommonJS result runs: the app entries first, then Next, then its ignores', () => {
    const output = withNextPlugin("const base = require('base');\nmodule.exports = base;")!;
    const recommended = { name: 'next/core-web-vitals', plugins: { '@next/next': {} }, rules: { '@next/next/no-img-element': 'warn' } };
    const modules: Record<string, unknown> = {
      base: [{ name: 'app-a' }, { name: 'app-b' }],
      '@next/eslint-plugin-next': { configs: { 'core-web-vitals': recommended } },
    };
    const module = { exports: undefined as unknown };
    new Function('module', 'require', output)(module, (name: string) => modules[name]);
    const config = module.exports as Array<Record<string, unknown>>;
    assert.deepEqual(config.map((entry) => entry.name ?? Object.keys(entry).join()), ['app-a', 'app-b', 'next/core-web-vitals', 'languageOptions', 'ignores']);
    assert.equal(config[2].rules, recommended.rules);
  });

  test("in a JavaScript app whose config loads React's plugin, the generated files are spared its propTypes rule", () => {
    const generated = ['src/app/**', 'src/components/router-compat.jsx'];
    const spared = "  { files: ['src/app/**', 'src/components/router-compat.jsx'], rules: { 'react/prop-types': 'off' } },";
    for (const [config, expected] of [
      ["import react from 'eslint-plugin-react';\nexport default [react.configs.flat.recommended];", true],
      ['const react = require("eslint-plugin-react");\nmodule.exports = [react.configs.flat.recommended];', true],
      // Without the plugin, ESLint would refuse a rule of it.
      ["import js from '@eslint/js';\nexport default [js.configs.recommended];", false],
    ] as const) {
      assert.equal(withNextPlugin(config, generated)!.split('\n').includes(spared), expected, config);
    }
  });

  test('a config that already uses Next is left alone', () => {
    assert.ok(hasNextRules("import next from 'eslint-config-next/core-web-vitals';"));
    assert.ok(hasNextRules("const p = require('@next/eslint-plugin-next');"));
    assert.ok(!hasNextRules("import js from '@eslint/js';"));
  });
});
