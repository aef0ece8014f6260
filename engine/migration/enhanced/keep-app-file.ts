import fs from 'fs-extra';
import path from 'node:path';
import type { RunContext } from '../run-core.js';
import { APP_FILE_KEPT } from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/** `next.config.mjs` → `next.config.vite.mjs`, `next-env.d.ts` → `next-env.vite.d.ts`, with a number when that is taken too. */
function asideName(relative: string, index: number): string {
  const extension = /(\.d)?\.[^./]+$/.exec(relative)?.[0] ?? '';
  const mark = index === 0 ? '.vite' : `.vite${index + 1}`;
  return `${relative.slice(0, relative.length - extension.length)}${mark}${extension}`;
}

/**
 * A file of the app's at a path that a generated file takes is moved aside under a free name, with a
 * printed line, so that its text stays in the target. A dry run looks at the source, which its copy
 * records, and records the move.
 */
export async function keepAppFileAside(context: RunContext, relative: string): Promise<void> {
  const { source, target, dryRun, files } = context;
  const there = (base: string, entry: string) => fs.lstat(path.join(base, entry)).then(() => true, () => false);
  if (!(await there(dryRun ? source : target, relative))) return;
  let index = 0;
  while ((await there(target, asideName(relative, index))) || (dryRun && (await there(source, asideName(relative, index))))) index++;
  const aside = asideName(relative, index);
  await files.move(path.join(target, relative), path.join(target, aside));
  safeLog(APP_FILE_KEPT(relative, aside));
}
