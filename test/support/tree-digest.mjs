// The one description of a folder tree that every check of "did this tree change" uses: the engine's
// tests, the golden comparison of two engines and the end-to-end run. Plain JavaScript, so that scripts
// run by node alone can import it as well as the TypeScript tests.
import { createHash } from 'node:crypto';
import { lstatSync, readdirSync, readFileSync, readlinkSync } from 'node:fs';
import path from 'node:path';

/** Every entry below `folder`, depth first, sorted by name; links are not followed. */
export function walkTree(folder, relative = '') {
  const entries = [];
  for (const name of readdirSync(path.join(folder, relative)).sort()) {
    const entry = relative ? `${relative}/${name}` : name;
    const full = path.join(folder, entry);
    const stats = lstatSync(full);
    entries.push({ relative: entry, full, stats });
    if (stats.isDirectory()) entries.push(...walkTree(folder, entry));
  }
  return entries;
}

/** What an entry is: its kind and mode, and a file's content hash or a link's text. */
function describeEntry({ full, stats }) {
  if (stats.isSymbolicLink()) return `link ${readlinkSync(full)}`;
  if (stats.isDirectory()) return `folder ${stats.mode}`;
  // A FIFO would block a read: its kind and mode are what can change.
  if (!stats.isFile()) return `special ${stats.mode}`;
  return `file ${stats.mode} ${createHash('sha256').update(readFileSync(full)).digest('hex')}`;
}

/**
 * Every entry below `folder` (relative path with "/", sorted) with its kind, mode and content hash or
 * link text: equal digests mean a tree that did not change at all.
 */
export async function treeDigest(folder) {
  const digest = walkTree(folder).map((entry) => [entry.relative, describeEntry(entry)]);
  return new Map(digest.sort(([a], [b]) => a.localeCompare(b)));
}

/** The digest of `folder` as one hash, for a tree that only has to be the same as before. */
export async function treeHash(folder) {
  const hash = createHash('sha256');
  for (const [entry, description] of await treeDigest(folder)) hash.update(`${entry}\0${description}\n`);
  return hash.digest('hex');
}
