import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { writeTree } from '../../../test/support/tree.js';
import { nextTsconfig, readAppCompilerOptions } from '../tsconfig.js';

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'vandrel-tsconfig-'));
after(() => fs.rmSync(scratch, { recursive: true, force: true }));

// create-vite's react-ts template: a solution-style tsconfig.json, the app's rules in tsconfig.app.json
// (with comments), vite.config's in tsconfig.node.json.
const CREATE_VITE: Record<string, string> = {
  'tsconfig.json': '{\n  "files": [],\n  "references": [{ "path": "./tsconfig.app.json" }, { "path": "./tsconfig.node.json" }]\n}\n',
  'tsconfig.app.json': `{
  "compilerOptions": {
    "target": "es2023",
    "lib": ["ES2023", "DOM"],
    "module": "esnext",
    "types": ["vite/client"],
    "allowArbitraryExtensions": true,
    "skipLibCheck": true,
    /* Bundler mode */
    "moduleResolution": "bundler",
    "allowImportingTsExtensions": true,
    "verbatimModuleSyntax": true,
    "moduleDetection": "force",
    "noEmit": true,
    "jsx": "react-jsx",
    "noUnusedLocals": true,
    "erasableSyntaxOnly": true,
  },
  "include": ["src"]
}
`,
  'tsconfig.node.json': '{ "compilerOptions": { "types": ["node"], "module": "nodenext", "strict": false }, "include": ["vite.config.ts"] }\n',
};

describe('tsconfig.json for Next', () => {
  const cases: Array<{
    name: string;
    files: Record<string, string>;
    typescriptMajor?: number;
    nextMajor?: 15 | 16;
    /** Options the written file must hold, with their values; `undefined` for one it must not. */
    options: Record<string, unknown>;
  }> = [
    {
      name: "create-vite's shape on TypeScript 7: tsconfig.app.json's rules, strict as 7 has it by default, no baseUrl (7 removed it), no Vite types",
      files: CREATE_VITE,
      typescriptMajor: 7,
      options: {
        target: 'es2023',
        strict: true,
        baseUrl: undefined,
        types: undefined,
        allowImportingTsExtensions: true,
        verbatimModuleSyntax: true,
        erasableSyntaxOnly: true,
        moduleDetection: 'force',
        allowArbitraryExtensions: true,
        noUncheckedSideEffectImports: undefined,
        noUnusedLocals: true,
        module: 'esnext',
        paths: { '@/*': ['./src/*'] },
      },
    },
    {
      name: 'on Next 15, whose types declare no plain stylesheet, TypeScript 7 does not check side-effect imports',
      files: CREATE_VITE,
      typescriptMajor: 7,
      nextMajor: 15,
      options: { strict: true, noUncheckedSideEffectImports: false, verbatimModuleSyntax: true },
    },
    {
      name: 'the same shape on TypeScript 5 keeps the defaults of 5',
      files: CREATE_VITE,
      typescriptMajor: 5,
      nextMajor: 15,
      options: { strict: false, baseUrl: '.', noUncheckedSideEffectImports: undefined, verbatimModuleSyntax: true, paths: { '@/*': ['./src/*'] } },
    },
    {
      name: "on TypeScript 6 an app's own baseUrl and the deprecations it silences stay; other types stay without Vite's",
      files: {
        'tsconfig.json': JSON.stringify({
          compilerOptions: { baseUrl: 'src', ignoreDeprecations: '6.0', strict: false, types: ['vite/client', 'node'], paths: { '~/*': ['lib/*'] } },
        }),
      },
      typescriptMajor: 6,
      options: { baseUrl: 'src', ignoreDeprecations: '6.0', strict: false, types: ['node'], paths: { '~/*': ['lib/*'], '@/*': ['./*'] } },
    },
  ];
  for (const [index, c] of cases.entries()) {
    test(c.name, async () => {
      const project = path.join(scratch, String(index));
      await writeTree(project, c.files);
      const written = nextTsconfig(await readAppCompilerOptions(project), ['node_modules'], c.nextMajor ?? 16, {}, 'src/app', c.typescriptMajor);
      const options = written.compilerOptions as Record<string, unknown>;
      for (const [name, value] of Object.entries(c.options)) assert.deepEqual(options[name], value, name);
      assert.deepEqual(written.exclude, ['node_modules']);
      assert.ok(!('files' in written) && !('references' in written), 'one tsconfig.json, no project references');
    });
  }
});
