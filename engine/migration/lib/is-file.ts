import fs from 'fs-extra';

/** Whether `entry` leads to a file (a link to one counts). */
export async function isFile(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isFile() ?? false;
}
