import path from 'node:path';
import { isStrictlyInside, realPathOf } from './real-path.js';

/**
 * The run copies the source into the target and then rewrites the target in place, so the two
 * folders must not overlap: the same folder would be rewritten, a target inside the source would
 * be written into the source project, and a source inside the target could be overwritten.
 */
export async function assertSeparateFolders(source: string, target: string): Promise<void> {
  const realSource = await realPathOf(path.resolve(source));
  const realTarget = await realPathOf(path.resolve(target));
  if (realSource === realTarget) throw new Error('Source and destination must not be the same.');
  if (isStrictlyInside(realTarget, realSource)) {
    throw new Error(`Target directory ${target} must not be inside the source directory ${source}`);
  }
  if (isStrictlyInside(realSource, realTarget)) {
    throw new Error(`Source directory ${source} must not be inside the target directory ${target}`);
  }
}
