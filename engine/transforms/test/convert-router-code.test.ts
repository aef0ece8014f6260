import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { EOL } from 'node:os';
import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import { convertRouterCode } from '../convert-router-code.js';

// The fixtures are written with line feeds; the output uses the platform's own line terminator.
const native = (text: string) => text.replace(/\n/g, EOL);

describeCodemod(path.join(import.meta.dirname, 'fixtures', 'convert-router-code'), convertRouterCode, { nativeLineEnds: true });

describe('convertRouterCode', () => {
  test('an FC component reprinted a second time keeps a single children prop', () => {
    const once = convertRouterCode('const Card: React.FC<Props> = ({ title }) => null;\n', 'Card.tsx');
    assert.equal(convertRouterCode(once, 'Card.tsx'), once);
  });

  test('blank and CRLF text is parsed and printed with native line breaks', () => {
    assert.equal(convertRouterCode('', 'a.tsx'), '');
    assert.equal(convertRouterCode('const a = 1;\r\nconst b = 2;\r\n', 'a.ts'), native('const a = 1;\nconst b = 2;\n'));
  });

  test('only TypeScript and JavaScript files are accepted, even when empty', () => {
    for (const [filePath, extension] of [['src/App.css', 'css'], ['README', 'README']]) {
      assert.throws(() => convertRouterCode('', filePath), {
        message: `Unsupported file extension: ${extension}. Only TypeScript and JavaScript files (.ts, .tsx, .mts, .cts, .js, .jsx, .mjs, .cjs) are supported.`,
      });
    }
    assert.equal(convertRouterCode('', 'src/App.jsx'), '');
  });

  test('a syntax error raises the nine-line failure with the crash report id', () => {
    assert.throws(
      () => convertRouterCode('export const A = () => <div>;', 'src/Broken.tsx'),
      (error: Error) => {
        const lines = error.message.split('\n');
        assert.match(lines[1], /^Error ID: [0-9a-f]{32}$/);
        assert.match(lines[3], /^Specific error: .+\(\d+:\d+\)$/);
        assert.deepEqual(
          [lines[0], lines[2], ...lines.slice(4)],
          [
            'Failed to convert React Router code to Next.js.',
            'File: src/Broken.tsx',
            'Common causes:',
            '- Invalid JSX syntax',
            '- Unsupported React Router features',
            '- TypeScript type errors',
            'Try checking the syntax and reviewing the React Router usage in your code.',
          ],
        );
        return true;
      },
    );
  });
});
