import { readFileSync } from 'node:fs';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { treeDigest, walkTree } from './tree-digest.mjs';

export { treeDigest } from './tree-digest.mjs';

/** Every file below `folder` as relative path → UTF-8 text, for comparing whole generated trees. */
export function readTree(folder: string): Record<string, string> {
  const tree: Record<string, string> = {};
  for (const { relative, full, stats } of walkTree(folder)) {
    if (stats.isFile()) tree[relative] = readFileSync(full, 'utf8');
  }
  return tree;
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
