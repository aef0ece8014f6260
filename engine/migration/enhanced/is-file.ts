import fs from 'fs-extra';
import { lstatSync } from 'node:fs';

/** Whether `entry` leads to a file (a link to one counts). */
export async function isFile(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isFile() ?? false;
}

/** Whether `entry` leads to a folder (a link to one counts). */
export async function isFolder(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isDirectory() ?? false;
}

/** Whether `entry` is a file itself, not a link to one. */
export function isRegularFileSync(entry: string): boolean {
  return lstatSync(entry, { throwIfNoEntry: false })?.isFile() ?? false;
}
