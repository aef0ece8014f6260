import type { Stats } from 'node:fs';

/** One entry below a folder: its path relative to the folder (with "/"), its full path and its lstat. */
export interface TreeEntry {
  relative: string;
  full: string;
  stats: Stats;
}

export function walkTree(folder: string, relative?: string): TreeEntry[];
export function treeDigest(folder: string): Promise<Map<string, string>>;
export function treeHash(folder: string): Promise<string>;
