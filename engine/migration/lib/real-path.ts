import { realpath } from 'node:fs/promises';
import path from 'node:path';

/**
 * The real location of a path that may not exist yet: the real path of its nearest existing
 * ancestor (symbolic links resolved) joined with the missing rest.
 */
export async function realPathOf(target: string): Promise<string> {
  const absolute = path.resolve(target);
  const missing: string[] = [];
  let current = absolute;
  for (;;) {
    try {
      // The native lookup: one request for the whole path instead of one per component.
      return path.join(await realpath(current), ...missing.reverse());
    } catch {
      const parent = path.dirname(current);
      if (parent === current) return absolute;
      missing.push(path.basename(current));
      current = parent;
    }
  }
}

/** True when `child` lies below `parent` (not equal to it). Both must be absolute. */
export function isStrictlyInside(child: string, parent: string): boolean {
  const relative = path.relative(parent, child);
  return relative !== '' && relative !== '..' && !relative.startsWith(`..${path.sep}`) && !path.isAbsolute(relative);
}

export function isSameOrInside(child: string, parent: string): boolean {
  return path.relative(parent, child) === '' || isStrictlyInside(child, parent);
}
