import { realpath } from 'node:fs/promises';
import path from 'node:path';

/**
 * The real location of a path that may not exist yet: the real path of its nearest existing
 * ancestor (symbolic links resolved) joined with the missing rest. `known` keeps the answers for the
 * path and the ancestors it asks about, for a caller that knows nothing changes them meanwhile.
 */
export function realPathOf(target: string, known?: Map<string, Promise<string>>): Promise<string> {
  const absolute = path.resolve(target);
  let answer = known?.get(absolute);
  if (!answer) {
    // The native lookup: one request for the whole path instead of one per component.
    answer = realpath(absolute).catch(() => {
      const parent = path.dirname(absolute);
      return parent === absolute ? absolute : realPathOf(parent, known).then((real) => path.join(real, path.basename(absolute)));
    });
    known?.set(absolute, answer);
  }
  return answer;
}

/** True when `child` lies below `parent` (not equal to it). Both must be absolute. */
export function isStrictlyInside(child: string, parent: string): boolean {
  const relative = path.relative(parent, child);
  return relative !== '' && relative !== '..' && !relative.startsWith(`..${path.sep}`) && !path.isAbsolute(relative);
}

export function isSameOrInside(child: string, parent: string): boolean {
  return path.relative(parent, child) === '' || isStrictlyInside(child, parent);
}
