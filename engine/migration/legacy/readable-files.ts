import fs from 'fs-extra';
import path from 'node:path';

/** The listed paths that lead to a file: a link to a missing file matches a pattern but cannot be read. */
export async function readableFiles(base: string, listing: string[]): Promise<string[]> {
  const found: string[] = [];
  for (const relative of listing) {
    const stats = await fs.stat(path.join(base, relative)).catch(() => undefined);
    if (stats?.isFile()) found.push(relative);
  }
  return found;
}

