import { createHash } from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';

/** One hash over every path, link target, mode and file content under a folder. */
export async function hashTree(dir) {
  const hash = createHash('sha256');
  const walk = async (relative) => {
    const entries = await fs.readdir(path.join(dir, relative), { withFileTypes: true });
    entries.sort((a, b) => (a.name < b.name ? -1 : 1));
    for (const entry of entries) {
      const rel = path.join(relative, entry.name);
      const full = path.join(dir, rel);
      if (entry.isSymbolicLink()) hash.update(`L ${rel} ${await fs.readlink(full)}\n`);
      else if (entry.isDirectory()) {
        hash.update(`D ${rel}\n`);
        await walk(rel);
      } else {
        const stat = await fs.stat(full);
        hash.update(`F ${rel} ${stat.mode}\n`);
        hash.update(await fs.readFile(full));
      }
    }
  };
  await walk('');
  return hash.digest('hex');
}
