import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { detectTailwindMajor, parsePackageJson } from '../../kernel/package-manifest.js';
import { rewritePackageJson, serializeJson, type ProjectFacts } from '../package-json.js';

const REACT_19_DEV = {
  '@types/node': '^20.0.0',
  '@types/react': '^19.0.0',
  '@types/react-dom': '^19.0.0',
  eslint: '^9.0.0',
  'eslint-config-next': '^16.0.0',
  typescript: '^5.1.0',
  tailwindcss: '^3.4.0',
  autoprefixer: '^10.4.0',
  postcss: '^8.4.0',
};
const REACT_18_DEV = { ...REACT_19_DEV, '@types/react': '^18.2.0', '@types/react-dom': '^18.2.0' };
// Next 16 lints with the ESLint CLI; Next 15 still has `next lint`.
const NEXT_SCRIPTS = {
  dev: 'next dev',
  build: 'next build',
  start: 'next start',
  lint: 'eslint',
  'type-check': 'tsc --noEmit',
};
const NEXT_15_SCRIPTS = { ...NEXT_SCRIPTS, lint: 'next lint' };
const TAILWIND_3: ProjectFacts = { tailwind: 3 };
// Ranges Next 16 takes as they are: they come out exactly as they went in.
const KEPT_DEV_DEPENDENCIES = {
  '@types/node': '22.15.3',
  '@types/react': '^19.1.8',
  '@types/react-dom': '19.1.6',
  '@tailwindcss/postcss': '4.1.10',
  eslint: '9.25.1',
  'eslint-config-next': '~16.1.0',
  postcss: '8.4.38',
  tailwindcss: '4.1.10',
  typescript: '5.4.5',
};

/** The Vite template's manifest of the ESLint 8 days, with its lint plugins. */
const ESLINT_8_TEMPLATE = {
  dependencies: { react: '^19.0.0' },
  devDependencies: {
    eslint: '^8.55.0',
    '@typescript-eslint/eslint-plugin': '^6.14.0',
    '@typescript-eslint/parser': '^6.14.0',
    'eslint-plugin-react-hooks': '^4.6.0',
    'eslint-plugin-react-refresh': '^0.4.5',
    typescript: '^5.2.2',
  },
};

describe('package.json rewrite', () => {
  // `raised`: [name, from, to] of each range of the app's own that changed; every other one must stay.
  const cases: Array<{
    name: string;
    input: Record<string, unknown>;
    facts: ProjectFacts;
    output: unknown;
    raised?: Array<[string, string, string]>;
  }> = [
    {
      name: 'React 18 and Tailwind 3: Next 16 keeping React 18 and the ESLint 9, TypeScript and Node typings of the app, members keep their place, PostCSS plugins added',
      input: {
        name: 'shop',
        type: 'module',
        scripts: { dev: 'vite', build: 'tsc && vite build', preview: 'vite preview', test: 'vitest' },
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-router-dom': '^6.0.0', zod: '^3.0.0' },
        devDependencies: {
          '@types/node': '^22.0.0',
          '@types/react': '^18.3.0',
          '@vitejs/plugin-react': '^4.0.0',
          eslint: '^9.9.0',
          tailwindcss: '^3.4.0',
          typescript: '^5.5.0',
          vite: '^5.0.0',
          'vite-plugin-svgr': '^4.0.0',
          vitest: '^2.0.0',
        },
      },
      facts: TAILWIND_3,
      output: {
        name: 'shop',
        type: 'module',
        scripts: { dev: 'next dev', build: 'next build', test: 'vitest', start: 'next start', lint: 'eslint', 'type-check': 'tsc --noEmit' },
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', zod: '^3.0.0', next: '^16.0.0' },
        devDependencies: {
          '@types/node': '^22.0.0',
          '@types/react': '^18.3.0',
          eslint: '^9.9.0',
          tailwindcss: '^3.4.0',
          typescript: '^5.5.0',
          vitest: '^2.0.0',
          '@types/react-dom': '^18.2.0',
          'eslint-config-next': '^16.0.0',
          autoprefixer: '^10.4.0',
          postcss: '^8.4.0',
        },
      },
      raised: [],
    },
    {
      name: 'React 17 is raised to React 18.2, the lowest Next 16 takes; ESLint 8, which eslint-config-next 16 refuses, becomes 9',
      input: {
        dependencies: { react: '~17.0.2', 'react-dom': '^18.0.0' },
        devDependencies: { autoprefixer: '^10.0.0', postcss: '^8.0.0', eslint: '^8.57.0' },
      },
      facts: TAILWIND_3,
      output: {
        dependencies: { react: '^18.2.0', 'react-dom': '^18.2.0', next: '^16.0.0' },
        devDependencies: {
          autoprefixer: '^10.0.0',
          postcss: '^8.0.0',
          eslint: '^9.0.0',
          '@types/node': '^20.0.0',
          '@types/react': '^18.2.0',
          '@types/react-dom': '^18.2.0',
          'eslint-config-next': '^16.0.0',
          typescript: '^5.1.0',
          tailwindcss: '^3.4.0',
        },
        scripts: NEXT_SCRIPTS,
      },
      raised: [
        ['react', '~17.0.2', '^18.2.0'],
        ['react-dom', '^18.0.0', '^18.2.0'],
        ['eslint', '^8.57.0', '^9.0.0'],
      ],
    },
    {
      name: 'React 19 and Tailwind 4: Next 16, the Vite plugin of Tailwind gives way to its PostCSS plugin',
      input: {
        dependencies: { react: '^19.1.0', 'react-dom': '^19.1.0', 'react-router': '^7.0.0', tailwindcss: '^4.1.3' },
        devDependencies: { '@tailwindcss/vite': '^4.1.3', '@vitejs/plugin-react-swc': '^3.0.0', eslint: '^9.20.0' },
      },
      facts: { tailwind: 4 },
      output: {
        dependencies: { react: '^19.1.0', 'react-dom': '^19.1.0', tailwindcss: '^4.1.3', next: '^16.0.0' },
        devDependencies: {
          eslint: '^9.20.0',
          '@types/node': '^20.0.0',
          '@types/react': '^19.0.0',
          '@types/react-dom': '^19.0.0',
          'eslint-config-next': '^16.0.0',
          typescript: '^5.1.0',
          '@tailwindcss/postcss': '^4.1.3',
          postcss: '^8.4.0',
        },
        scripts: NEXT_SCRIPTS,
      },
    },
    {
      name: "an ESLint 8 app's plugins and shareable configs go with the .eslintrc that named them; an app without Tailwind gets none",
      input: {
        ...ESLINT_8_TEMPLATE,
        devDependencies: { ...ESLINT_8_TEMPLATE.devDependencies, 'eslint-config-standard-with-typescript': '^43.0.1' },
      },
      facts: {},
      output: {
        dependencies: { react: '^19.0.0', next: '^16.0.0', 'react-dom': '^19.0.0' },
        devDependencies: {
          eslint: '^9.0.0',
          typescript: '^5.2.2',
          '@types/node': '^20.0.0',
          '@types/react': '^19.0.0',
          '@types/react-dom': '^19.0.0',
          'eslint-config-next': '^16.0.0',
        },
        scripts: NEXT_SCRIPTS,
      },
      raised: [['eslint', '^8.55.0', '^9.0.0']],
    },
    {
      name: "with a flat config of its own, an ESLint 8 app's plugins take the majors that accept ESLint 9; newer ones stay",
      input: ESLINT_8_TEMPLATE,
      facts: { ownEslintConfig: true },
      output: {
        dependencies: { react: '^19.0.0', next: '^16.0.0', 'react-dom': '^19.0.0' },
        devDependencies: {
          eslint: '^9.0.0',
          '@typescript-eslint/eslint-plugin': '^8.0.0',
          '@typescript-eslint/parser': '^8.0.0',
          'eslint-plugin-react-hooks': '^5.0.0',
          'eslint-plugin-react-refresh': '^0.4.5',
          typescript: '^5.2.2',
          '@types/node': '^20.0.0',
          '@types/react': '^19.0.0',
          '@types/react-dom': '^19.0.0',
          'eslint-config-next': '^16.0.0',
          '@next/eslint-plugin-next': '^16.0.0',
        },
        scripts: NEXT_SCRIPTS,
      },
      raised: [
        ['eslint', '^8.55.0', '^9.0.0'],
        ['@typescript-eslint/eslint-plugin', '^6.14.0', '^8.0.0'],
        ['@typescript-eslint/parser', '^6.14.0', '^8.0.0'],
        ['eslint-plugin-react-hooks', '^4.6.0', '^5.0.0'],
      ],
    },
    {
      name: 'packages that migrated files still import stay, a kept react-helmet-async takes a React 19 major; other Vite packages go',
      input: {
        dependencies: { react: '^19.0.0', 'react-router-dom': '^7.1.0', 'react-router': '^7.1.0', 'react-helmet-async': '^2.0.0' },
        devDependencies: { vite: '^6.0.0', '@vitejs/plugin-react': '^4.0.0', typescript: '~5.4.0' },
      },
      facts: { tailwind: 3, importedPackages: new Set(['react', 'react-router-dom', 'react-helmet-async', '@vitejs/plugin-react', 'typescript']) },
      output: {
        // react-helmet-async 2 refuses React 19 as a peer; 3 takes it.
        dependencies: { react: '^19.0.0', 'react-router-dom': '^7.1.0', 'react-helmet-async': '^3.0.0', next: '^16.0.0', 'react-dom': '^19.0.0' },
        devDependencies: {
          '@vitejs/plugin-react': '^4.0.0',
          typescript: '~5.4.0',
          '@types/node': '^20.0.0',
          '@types/react': '^19.0.0',
          '@types/react-dom': '^19.0.0',
          eslint: '^9.0.0',
          'eslint-config-next': '^16.0.0',
          tailwindcss: '^3.4.0',
          autoprefixer: '^10.4.0',
          postcss: '^8.4.0',
        },
        scripts: NEXT_SCRIPTS,
      },
      raised: [['react-helmet-async', '^2.0.0', '^3.0.0']],
    },
    {
      name: 'head-tag packages go once no migrated file imports them',
      input: { dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-helmet': '^6.0.0', 'react-helmet-async': '^2.0.5' } },
      facts: { tailwind: 3, importedPackages: new Set(['react-helmet']) },
      output: {
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', 'react-helmet': '^6.0.0', next: '^16.0.0' },
        devDependencies: REACT_18_DEV,
        scripts: NEXT_SCRIPTS,
      },
      raised: [],
    },
    {
      name: 'missing records are created; with no React declared the newest line is taken',
      input: { name: 'bare', type: 'commonjs' },
      facts: TAILWIND_3,
      output: {
        name: 'bare',
        type: 'commonjs',
        dependencies: { next: '^16.0.0', react: '^19.0.0', 'react-dom': '^19.0.0' },
        devDependencies: REACT_19_DEV,
        scripts: NEXT_SCRIPTS,
      },
    },
    {
      name: 'a record member that is not a record is replaced',
      input: { dependencies: null, devDependencies: ['vite'], scripts: 'none' },
      facts: TAILWIND_3,
      output: {
        dependencies: { next: '^16.0.0', react: '^19.0.0', 'react-dom': '^19.0.0' },
        devDependencies: REACT_19_DEV,
        scripts: NEXT_SCRIPTS,
      },
    },
    {
      name: 'an app with a flat ESLint config of its own also gets the Next plugin its config will import',
      input: { dependencies: { react: '^19.1.0', 'react-dom': '^19.1.0' }, devDependencies: { eslint: '^9.25.0', 'eslint-plugin-react-refresh': '^0.4.19' } },
      facts: { tailwind: 3, ownEslintConfig: true },
      output: {
        dependencies: { react: '^19.1.0', 'react-dom': '^19.1.0', next: '^16.0.0' },
        devDependencies: {
          eslint: '^9.25.0',
          'eslint-plugin-react-refresh': '^0.4.19',
          '@types/node': '^20.0.0',
          '@types/react': '^19.0.0',
          '@types/react-dom': '^19.0.0',
          'eslint-config-next': '^16.0.0',
          typescript: '^5.1.0',
          '@next/eslint-plugin-next': '^16.0.0',
          tailwindcss: '^3.4.0',
          autoprefixer: '^10.4.0',
          postcss: '^8.4.0',
        },
        scripts: NEXT_SCRIPTS,
      },
    },
    {
      name: 'Next 15: `next lint`, React 18 kept, ESLint 8 kept (eslint-config-next 15 takes it), no separate plugin',
      input: { dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1' }, devDependencies: { eslint: '^8.57.0' } },
      facts: { tailwind: 3, nextMajor: 15, ownEslintConfig: true },
      output: {
        dependencies: { react: '^18.3.1', 'react-dom': '^18.3.1', next: '^15.0.0' },
        devDependencies: {
          eslint: '^8.57.0',
          '@types/node': '^20.0.0',
          '@types/react': '^18.2.0',
          '@types/react-dom': '^18.2.0',
          'eslint-config-next': '^15.0.0',
          typescript: '^5.1.0',
          tailwindcss: '^3.4.0',
          autoprefixer: '^10.4.0',
          postcss: '^8.4.0',
        },
        scripts: NEXT_15_SCRIPTS,
      },
    },
    {
      name: 'kept: every range Next accepts stays as written, exact pins and React 19 typings included',
      input: {
        dependencies: { react: '19.1.0', 'react-dom': '~19.1.0', zod: '3.22.4', 'react-router-dom': '^7.6.2' },
        devDependencies: KEPT_DEV_DEPENDENCIES,
      },
      facts: { tailwind: 4 },
      output: {
        dependencies: { react: '19.1.0', 'react-dom': '~19.1.0', zod: '3.22.4', next: '^16.0.0' },
        devDependencies: KEPT_DEV_DEPENDENCIES,
        scripts: NEXT_SCRIPTS,
      },
      raised: [],
    },
    {
      name: 'raised: ranges below what Next needs, or of another major, or not a version at all',
      input: {
        dependencies: { next: '^14.2.0', react: '18.2.0', 'react-dom': 'latest' },
        devDependencies: { '@types/react': '^18.2.0', 'eslint-config-next': '14.2.3', eslint: '^10.0.0', tailwindcss: '^3.4.1', typescript: '~4.9.5' },
      },
      facts: { tailwind: 4 },
      output: {
        dependencies: { next: '^16.0.0', react: '18.2.0', 'react-dom': '^18.2.0' },
        devDependencies: {
          '@types/react': '^18.2.0',
          'eslint-config-next': '^16.0.0',
          eslint: '^9.0.0',
          tailwindcss: '^4.0.0',
          typescript: '^5.1.0',
          '@types/node': '^20.0.0',
          '@types/react-dom': '^18.2.0',
          '@tailwindcss/postcss': '^4.0.0',
          postcss: '^8.4.0',
        },
        scripts: NEXT_SCRIPTS,
      },
      raised: [
        ['next', '^14.2.0', '^16.0.0'],
        ['react-dom', 'latest', '^18.2.0'],
        ['eslint', '^10.0.0', '^9.0.0'],
        ['eslint-config-next', '14.2.3', '^16.0.0'],
        ['typescript', '~4.9.5', '^5.1.0'],
        ['tailwindcss', '^3.4.1', '^4.0.0'],
      ],
    },
    {
      name: 'Next 15 keeps an exact React 18.2 and its typings; React 18.1 is below what Next 15 takes',
      input: {
        dependencies: { react: '18.2.0', 'react-dom': '18.1.0' },
        devDependencies: { '@types/react': '18.2.66', eslint: '8.57.0', typescript: '5.4.5' },
      },
      facts: { tailwind: 3, nextMajor: 15 },
      output: {
        dependencies: { react: '18.2.0', 'react-dom': '^18.2.0', next: '^15.0.0' },
        devDependencies: {
          '@types/react': '18.2.66',
          eslint: '8.57.0',
          typescript: '5.4.5',
          '@types/node': '^20.0.0',
          '@types/react-dom': '^18.2.0',
          'eslint-config-next': '^15.0.0',
          tailwindcss: '^3.4.0',
          autoprefixer: '^10.4.0',
          postcss: '^8.4.0',
        },
        scripts: NEXT_15_SCRIPTS,
      },
      raised: [['react-dom', '18.1.0', '^18.2.0']],
    },
  ];

  for (const c of cases) {
    test(c.name, () => {
      const before = structuredClone(c.input);
      const result = rewritePackageJson(c.input, c.facts);
      assert.equal(serializeJson(result.record), serializeJson(c.output));
      assert.equal(result.wasModule, c.input.type === 'module');
      assert.deepEqual(result.raised.map(({ name, from, to }) => [name, from, to]), c.raised ?? []);
      for (const { reason } of result.raised) assert.ok(reason.length > 0);
      assert.deepEqual(c.input, before, 'the input record is left as it was');
    });
  }

  // TypeScript 7 has no JavaScript API and eslint-config-next takes `typescript <6.1.0`: the API goes
  // under `typescript` as the 6 line's package, the app's compiler under @typescript/native.
  const API = 'npm:@typescript/typescript6@^6.0.2';
  const typescriptCases: Array<{
    name: string;
    deps: Record<string, Record<string, string>>;
    nextMajor?: 15 | 16;
    /** Where the compiler packages end up and with what range. */
    expected: Record<string, Record<string, string>>;
    raised: Array<[string, string, string]>;
  }> = [
    {
      name: "create-vite's ~7.0.2",
      deps: { devDependencies: { typescript: '~7.0.2' } },
      expected: { devDependencies: { typescript: API, '@typescript/native': 'npm:typescript@~7.0.2' } },
      raised: [['typescript', '~7.0.2', API]],
    },
    {
      name: 'TypeScript 7 among the dependencies, on Next 15',
      deps: { dependencies: { typescript: '^7.1.2' } },
      nextMajor: 15,
      expected: { dependencies: { typescript: API, '@typescript/native': 'npm:typescript@^7.1.2' } },
      raised: [['typescript', '^7.1.2', API]],
    },
    {
      name: 'an app that already keeps TypeScript 7 beside the 6 API',
      deps: { devDependencies: { typescript: 'npm:@typescript/typescript6@^6.0.0', '@typescript/native': 'npm:typescript@~7.1.0' } },
      expected: { devDependencies: { typescript: 'npm:@typescript/typescript6@^6.0.0', '@typescript/native': 'npm:typescript@~7.1.0' } },
      raised: [],
    },
    { name: 'TypeScript 6', deps: { devDependencies: { typescript: '~6.0.2' } }, expected: { devDependencies: { typescript: '~6.0.2' } }, raised: [] },
    { name: 'TypeScript 5', deps: { devDependencies: { typescript: '^5.9.3' } }, expected: { devDependencies: { typescript: '^5.9.3' } }, raised: [] },
  ];
  for (const c of typescriptCases) {
    test(`TypeScript ranges: ${c.name}`, () => {
      const input = { dependencies: { react: '^19.3.1', ...c.deps.dependencies }, devDependencies: { ...c.deps.devDependencies } };
      const result = rewritePackageJson(input, { nextMajor: c.nextMajor });
      for (const key of ['dependencies', 'devDependencies']) {
        const deps = result.record[key] as Record<string, string>;
        const compilers = Object.fromEntries(Object.entries(deps).filter(([name]) => /^(typescript|@typescript\/)/.test(name)));
        assert.deepEqual(compilers, c.expected[key] ?? {}, key);
      }
      assert.deepEqual(result.raised.map(({ name, from, to }) => [name, from, to]), c.raised);
    });
  }

  const tailwindCases: Array<[string, Record<string, unknown>, string[], 3 | 4]> = [
    ['tailwindcss 3 in package.json', { devDependencies: { tailwindcss: '^3.4.13' } }, [], 3],
    ['tailwindcss 4 in package.json', { devDependencies: { tailwindcss: '^4.0.0' } }, [], 4],
    ['the Tailwind Vite plugin', { devDependencies: { '@tailwindcss/vite': '^4.0.0', tailwindcss: 'latest' } }, [], 4],
    ['a v4 import in a stylesheet', {}, ['@import "tailwindcss";\n@theme {}'], 4],
    ['v3 directives in a stylesheet', {}, ['@tailwind base;'], 3],
  ];
  for (const [name, manifest, stylesheets, major] of tailwindCases) {
    test(`Tailwind major from ${name}`, () => assert.equal(detectTailwindMajor(manifest, stylesheets), major));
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
