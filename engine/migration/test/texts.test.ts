import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { nextStepsBox } from '../texts.js';
import { valueBox } from '../enhanced/texts.js';

const width = (row: string) => [...row].length;

describe('closing report boxes', () => {
  test('next-steps box: the folder name is padded to 48 characters, the SEO row only when asked', () => {
    const plain = nextStepsBox('next-app', false);
    const withSeo = nextStepsBox('next-app', true);
    assert.equal(plain.length, 17);
    assert.equal(withSeo.length, 18);
    assert.equal(plain[2], `│    cd next-app${' '.repeat(40)}│`);
    assert.equal(withSeo[11], '│    • Check SEO comments for Next.js metadata migration     │');
    assert.ok(!plain.some((row) => row.includes('SEO')));
    assert.deepEqual(
      plain.map(width),
      [63, 62, 57, 63, 63, 62, 63, 63, 62, 62, 62, 63, 62, 62, 62, 62, 63],
      'the right border does not line up',
    );
  });

  const names = [
    { name: 'a'.repeat(60), row: `│    cd ${'a'.repeat(60)}│` },
    // An emoji is one character though two UTF-16 units: the row keeps the width of any other name.
    { name: 'shop-📦', row: `│    cd shop-📦${' '.repeat(42)}│` },
  ];
  for (const c of names) {
    test(`next-steps box: ${JSON.stringify(c.name)} is padded by characters and never cut`, () => {
      assert.equal(nextStepsBox(c.name, false)[2], c.row);
    });
  }

  const savings = [
    { hours: 3, minutes: 55 },
    { hours: 125, minutes: 0 },
  ];
  for (const figures of savings) {
    test(`value box with ${figures.hours} hours ${figures.minutes} minutes keeps 24 blanks before the border`, () => {
      const box = valueBox(figures);
      assert.equal(box.length, 10);
      assert.equal(box[1], `│ • Time savings: ${figures.hours} hours ${figures.minutes} minutes${' '.repeat(24)}│`);
      assert.equal(box[0], '┌─────────────────────────────────────────────────────────────┐');
      assert.equal(box[9], '└─────────────────────────────────────────────────────────────┘');
      assert.equal(box[3], '│ Enhanced Features vs Basic Migration:                      │');
    });
  }
});
