// How alike two pages read: the lower-cased words each shows, compared as sets (Jaccard), so that layout,
// order and repetition do not count, only which words a reader can find on the page.

/** The distinct lower-cased words of a text: runs of letters and digits, an apostrophe inside a word kept. */
export function wordSet(text) {
  return new Set(text.toLowerCase().match(/[\p{L}\p{N}]+(?:['’][\p{L}\p{N}]+)*/gu) ?? []);
}

/** Shared words over all words of both; two pages with no words at all read the same. */
export function compareTexts(original, migrated) {
  const before = wordSet(original);
  const after = wordSet(migrated);
  const onlyOriginal = [...before].filter((word) => !after.has(word));
  const onlyMigrated = [...after].filter((word) => !before.has(word));
  const union = before.size + onlyMigrated.length;
  const shared = before.size - onlyOriginal.length;
  return {
    similarity: union === 0 ? 1 : shared / union,
    words: { original: before.size, migrated: after.size },
    onlyOriginal,
    onlyMigrated,
  };
}
