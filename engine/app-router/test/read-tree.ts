import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

/** Every file below `folder` as relative path (with "/") → UTF-8 text, for comparing whole trees. */
export function readTree(folder: string): Record<string, string> {
  const tree: Record<string, string> = {};
  for (const entry of readdirSync(folder, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const file = path.join(entry.parentPath, entry.name);
    tree[path.relative(folder, file).split(path.sep).join('/')] = readFileSync(file, 'utf8');
  }
  return tree;
}
