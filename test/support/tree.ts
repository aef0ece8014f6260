import { createHash } from 'node:crypto';
import { lstatSync, readdirSync, readFileSync, readlinkSync, type Stats } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';

/** One entry below a folder: its path relative to the folder (with "/"), its full path and its lstat. */
interface TreeEntry {
  relative: string;
  full: string;
  stats: Stats;
}

/** Every entry below `folder`, depth first, sorted by name; links are not followed. */
function walkTree(folder: string, relative = ''): TreeEntry[] {
  const entries: TreeEntry[] = [];
  for (const name of readdirSync(path.join(folder, relative)).sort()) {
    const entry = relative ? `${relative}/${name}` : name;
    const full = path.join(folder, entry);
    const stats = lstatSync(full);
    entries.push({ relative: entry, full, stats });
    if (stats.isDirectory()) entries.push(...walkTree(folder, entry));
  }
  return entries;
}

/** Every file below `folder` as relative path → UTF-8 text, for comparing whole generated trees. */
export function readTree(folder: string): Record<string, string> {
  const tree: Record<string, string> = {};
  for (const { relative, full, stats } of walkTree(folder)) {
    if (stats.isFile()) tree[relative] = readFileSync(full, 'utf8');
  }
  return tree;
}

/**
 * Every entry below `folder` (relative, sorted) with its kind, mode and content hash or link text: equal
 * digests mean a tree that did not change at all.
 */
export async function treeDigest(folder: string): Promise<Map<string, string>> {
  const digest = new Map<string, string>();
  for (const { relative, full, stats } of walkTree(folder)) {
    if (stats.isSymbolicLink()) digest.set(relative, `link ${readlinkSync(full)}`);
    else if (stats.isDirectory()) digest.set(relative, `folder ${stats.mode}`);
    // A FIFO would block a read: its kind and mode are what can change.
    else if (!stats.isFile()) digest.set(relative, `special ${stats.mode}`);
    else digest.set(relative, `file ${stats.mode} ${createHash('sha256').update(readFileSync(full)).digest('hex')}`);
  }
  return new Map([...digest].sort(([a], [b]) => a.localeCompare(b)));
}

/** The relative paths of the files (and links) below `folder`, sorted. */
export async function listFiles(folder: string): Promise<string[]> {
  const digest = await treeDigest(folder);
  return [...digest].filter(([, kind]) => !kind.startsWith('folder')).map(([entry]) => entry);
}

/** Writes each relative path → text below `folder`, making the folders on the way. */
export async function writeTree(folder: string, files: Record<string, string>): Promise<void> {
  for (const [name, text] of Object.entries(files)) {
    await mkdir(path.dirname(path.join(folder, name)), { recursive: true });
    await writeFile(path.join(folder, name), text);
  }
}
