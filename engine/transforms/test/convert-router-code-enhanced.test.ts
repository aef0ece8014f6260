import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import { convertRouterCodeEnhanced } from '../convert-router-code-enhanced.js';

describeCodemod(path.join(import.meta.dirname, 'fixtures', 'convert-router-code-enhanced'), convertRouterCodeEnhanced, {
  // A ".slot" case is a module below a layout's own component, as a migration names it.
  caseOption: (fixture) => (fixture.name.endsWith('.slot') ? 'slot' : undefined),
});

describe('convertRouterCodeEnhanced', () => {
  test('line breaks become line feeds and nothing else changes', () => {
    const code = 'const a = 1;\r\nconst b = 2;\rconst c = 3;\n';
    assert.equal(convertRouterCodeEnhanced(code, 'a.tsx'), 'const a = 1;\nconst b = 2;\nconst c = 3;\n');
  });

  test('blank text comes back as it was', () => {
    for (const code of ['', ' \r\n\t ']) assert.equal(convertRouterCodeEnhanced(code, 'a.tsx'), code);
  });

  test('only TypeScript and JavaScript files are accepted, even when empty', () => {
    const cases = [
      ['src/App.css', 'css'],
      ['src/page.mdx', 'mdx'],
      ['Makefile', 'Makefile'],
    ];
    for (const [filePath, extension] of cases) {
      assert.throws(() => convertRouterCodeEnhanced('', filePath), {
        message: `Unsupported file extension: ${extension}. Only TypeScript and JavaScript files (.ts, .tsx, .mts, .cts, .js, .jsx, .mjs, .cjs) are supported.`,
      });
    }
    for (const filePath of ['src/App.jsx', 'src/main.js', 'src/config.mjs', 'src/setup.cjs', 'src/api.mts']) assert.equal(convertRouterCodeEnhanced('', filePath), '');
  });

  test('a syntax error raises the four-line failure with the crash report id', () => {
    const cases = [
      ['src/Broken.tsx', 'export const A = () => <div>;'],
      // JSX is not TypeScript: a .ts file is parsed without it.
      ['src/view.ts', 'export const a = <div />;'],
      // Nor is a type JavaScript: a .jsx file is parsed as the browser would run it.
      ['src/Typed.jsx', 'export const A = (x: number) => <b>{x}</b>;'],
    ];
    for (const [filePath, code] of cases) {
      assert.throws(
        () => convertRouterCodeEnhanced(code, filePath),
        (error: Error) => {
          const lines = error.message.split('\n');
          assert.equal(lines.length, 5);
          assert.equal(lines[0], 'Enhanced router conversion failed.');
          assert.match(lines[1], /^Error ID: [0-9a-f]{32}$/);
          assert.equal(lines[2], `File: ${filePath}`);
          assert.match(lines[3], /^Specific error: .+\(\d+:\d+\)$/);
          assert.equal(lines[4], '');
          return true;
        },
      );
    }
  });
});
