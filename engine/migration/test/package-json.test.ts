import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { parsePackageJson, rewritePackageJson, serializeJson } from '../package-json.js';

const NEXT_DEV = {
  '@types/node': '^20.0.0',
  '@types/react': '^18.0.0',
  '@types/react-dom': '^18.0.0',
  eslint: '^8.0.0',
  'eslint-config-next': '^14.0.0',
  typescript: '^5.0.0',
};
const NEXT_SCRIPTS = {
  dev: 'next dev',
  build: 'next build',
  start: 'next start',
  lint: 'next lint',
  'type-check': 'tsc --noEmit',
};

describe('package.json rewrite', () => {
  const cases: Array<{ name: string; input: Record<string, unknown>; output: unknown; wasModule: boolean }> = [
    {
      name: 'a Vite manifest: existing members keep their place, removed packages come back at the end',
      input: {
        name: 'shop',
        type: 'module',
        scripts: { dev: 'vite', build: 'tsc && vite build', preview: 'vite preview', test: 'vitest' },
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-router-dom': '^6.0.0', zod: '^3.0.0' },
        devDependencies: {
          '@types/node': '^22.0.0',
          '@types/react': '^18.3.0',
          '@vitejs/plugin-react': '^4.0.0',
          tailwindcss: '^3.4.0',
          typescript: '^5.5.0',
          vite: '^5.0.0',
        },
      },
      output: {
        name: 'shop',
        scripts: { dev: 'next dev', build: 'next build', test: 'vitest', start: 'next start', lint: 'next lint', 'type-check': 'tsc --noEmit' },
        dependencies: { react: '^18.0.0', 'react-dom': '^18.0.0', zod: '^3.0.0', next: '^14.0.0' },
        devDependencies: {
          '@types/react': '^18.0.0',
          tailwindcss: '^3.4.0',
          '@types/node': '^20.0.0',
          '@types/react-dom': '^18.0.0',
          eslint: '^8.0.0',
          'eslint-config-next': '^14.0.0',
          typescript: '^5.0.0',
        },
      },
      wasModule: true,
    },
    {
      name: 'missing records are created in table order',
      input: { name: 'bare', type: 'commonjs' },
      output: {
        name: 'bare',
        dependencies: { next: '^14.0.0', react: '^18.0.0', 'react-dom': '^18.0.0' },
        devDependencies: NEXT_DEV,
        scripts: NEXT_SCRIPTS,
      },
      wasModule: false,
    },
    {
      name: 'a record member that is not a record is replaced',
      input: { dependencies: null, devDependencies: ['vite'], scripts: 'none' },
      output: {
        dependencies: { next: '^14.0.0', react: '^18.0.0', 'react-dom': '^18.0.0' },
        devDependencies: NEXT_DEV,
        scripts: NEXT_SCRIPTS,
      },
      wasModule: false,
    },
  ];

  for (const c of cases) {
    test(c.name, () => {
      const before = structuredClone(c.input);
      const result = rewritePackageJson(c.input);
      assert.equal(serializeJson(result.record), serializeJson(c.output));
      assert.equal(result.wasModule, c.wasModule);
      assert.deepEqual(c.input, before, 'the input record is left as it was');
    });
  }

  test('serialisation: two-space indentation, empty records inline, no final line feed', () => {
    assert.equal(serializeJson({ a: [], b: {}, c: [1] }), '{\n  "a": [],\n  "b": {},\n  "c": [\n    1\n  ]\n}');
  });

  test('parsing ignores a byte-order mark and names the file on failure', () => {
    assert.deepEqual(parsePackageJson('\uFEFF{"name":"x"}', 'p/package.json'), { name: 'x' });
    assert.throws(() => parsePackageJson('{"name":', 'p/package.json'), (error: Error) =>
      error.message.startsWith('p/package.json: ') && error.message.includes('JSON'),
    );
    assert.throws(() => parsePackageJson('[1]', 'p/package.json'), /p\/package.json: package.json must hold a JSON object/);
  });
});
