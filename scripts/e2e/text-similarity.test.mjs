import assert from 'node:assert/strict';
import { test } from 'node:test';
import { compareTexts } from './text-similarity.mjs';

// The figure decides whether an e2e page passes, so each case pins what it must and must not count.
const CASES = [
  { why: 'case, order, repetition and punctuation do not count', original: 'Fern & Kettle\nShop  SHOP tea.', migrated: 'shop, tea — fern kettle', similarity: 1 },
  { why: 'two empty pages read the same', original: '', migrated: ' \n ', similarity: 1 },
  { why: 'an empty page against a full one is 0', original: 'Ticket queue', migrated: '', similarity: 0 },
  { why: 'shared words over all words (2 of 4)', original: 'north harriers relay', migrated: 'north harriers board', similarity: 0.5 },
  { why: 'non-ASCII letters, digits and apostrophes stay in one word', original: "Größe 10 km, don't", migrated: 'größe 10 km don', similarity: 0.6 },
];

test('word-set similarity', async (t) => {
  for (const { why, original, migrated, similarity } of CASES) {
    await t.test(why, () => assert.equal(compareTexts(original, migrated).similarity, similarity));
  }
});

test('the words only on one side are named, each once', () => {
  const result = compareTexts('Your saved walks walks', 'Your saved routes');
  assert.deepEqual({ onlyOriginal: result.onlyOriginal, onlyMigrated: result.onlyMigrated, words: result.words }, {
    onlyOriginal: ['walks'],
    onlyMigrated: ['routes'],
    words: { original: 3, migrated: 3 },
  });
});
