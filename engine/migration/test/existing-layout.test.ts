import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { convertLayoutCode, findExistingLayout } from '../legacy/existing-layout.js';

const scratch = mkdtempSync(path.join(os.tmpdir(), 'app-router-existing-layout-'));
after(() => rmSync(scratch, { recursive: true, force: true }));
let folders = 0;

function project(files: Record<string, string | null>): string {
  const folder = path.join(scratch, `project-${++folders}`);
  for (const [file, text] of Object.entries(files)) {
    const full = path.join(folder, file);
    // null stands for a folder in the file's place: it exists but cannot be read as a file.
    if (text === null) mkdirSync(full, { recursive: true });
    else {
      mkdirSync(path.dirname(full), { recursive: true });
      writeFileSync(full, text);
    }
  }
  return folder;
}

describe('findExistingLayout', () => {
  test('takes src/components/Layout.tsx before src/pages/layout.tsx', async () => {
    const both = project({ 'src/components/Layout.tsx': 'components', 'src/pages/layout.tsx': 'pages' });
    assert.deepEqual(await findExistingLayout(both), {
      content: 'components',
      path: path.join(both, 'src', 'components', 'Layout.tsx'),
    });
    const pagesOnly = project({ 'src/pages/layout.tsx': 'pages', 'src/pages/Layout.tsx.bak': 'x' });
    assert.deepEqual(await findExistingLayout(pagesOnly), {
      content: 'pages',
      path: path.join(pagesOnly, 'src', 'pages', 'layout.tsx'),
    });
    assert.equal(await findExistingLayout(project({ 'src/main.tsx': '' })), undefined);
  });

  test('a layout that cannot be read fails with an event id and the places searched', async () => {
    const folder = project({ 'src/components/Layout.tsx': null });
    await assert.rejects(findExistingLayout(folder), (error: Error) => {
      const lines = error.message.split('\n');
      assert.equal(lines[0], 'Failed to locate existing layout file.');
      assert.match(lines[1], /^Error ID: [0-9a-f]{32}$/);
      assert.equal(lines[2], `Directory: ${folder}`);
      assert.match(lines[3], /^Specific error: EISDIR/);
      assert.deepEqual(lines.slice(4), [
        'Checked locations:',
        '- src/components/Layout.tsx',
        '- src/pages/layout.tsx',
        'Ensure you have read permissions and the directory structure is correct.',
      ]);
      return true;
    });
  });
});

describe('convertLayoutCode', () => {
  for (const fixture of listFixtureCases(path.join(import.meta.dirname, 'fixtures', 'convert-layout-code'))) {
    test(fixture.name, () => {
      assert.equal(convertLayoutCode(fixture.input).replace(/\r\n/g, '\n'), fixture.output);
    });
  }

  test('a text the parser rejects fails with an event id and the common causes', () => {
    assert.throws(
      () => convertLayoutCode('export default function Layout() { return <div>; }'),
      (error: Error) => {
        const lines = error.message.split('\n');
        assert.equal(lines[0], 'Failed to convert layout component.');
        assert.match(lines[1], /^Error ID: [0-9a-f]{32}$/);
        assert.match(lines[2], /^Specific error: ./);
        assert.deepEqual(lines.slice(3), [
          'Common causes:',
          '- Invalid JSX structure in layout component',
          '- Missing or malformed return statement',
          '- Unsupported nesting of components',
          'Try simplifying the layout structure and checking the JSX syntax.',
        ]);
        return true;
      },
    );
  });
});
