import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { PassThrough } from 'node:stream';
import { formatLine, safeWrite } from '../safe-console.js';

describe('safe writers', () => {
  test('values become one line: texts as they are, records as two-space JSON, the rest in their text form', () => {
    const cases: Array<[unknown[], string]> = [
      [['a', 1, { key: 'value' }], 'a 1 {\n  "key": "value"\n}\n'],
      [[null, undefined, true, 2.5], 'null undefined true 2.5\n'],
      [[['x', 2]], '[\n  "x",\n  2\n]\n'],
      [[''], '\n'],
    ];
    for (const [values, line] of cases) assert.equal(formatLine(values), line);
  });

  test('a missing, destroyed or ended stream takes nothing and reports it', () => {
    const ended = new PassThrough();
    ended.end();
    const destroyed = new PassThrough();
    destroyed.destroy();
    for (const stream of [undefined, null, ended, destroyed]) assert.equal(safeWrite(stream, 'x'), false);

    const open = new PassThrough();
    assert.equal(safeWrite(open, 'one write'), true);
    assert.equal(open.read().toString(), 'one write');
  });

  test('a write that throws anything but a broken pipe is swallowed', () => {
    const failing = new PassThrough();
    failing.write = () => {
      throw Object.assign(new Error('disk full'), { code: 'ENOSPC' });
    };
    assert.equal(safeWrite(failing, 'x'), false);
  });
});
