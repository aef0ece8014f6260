import path from 'node:path';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import { readRegularFile } from '../../kernel/read-regular-file.js';
import { rewriteSpecifiers, SOURCE_SCRIPT } from '../lib/module-specifiers.js';
import { planMovedPageImports } from './moved-page-imports.js';
import type { RunState } from '../run-core.js';
import { PAGE_IMPORTS_UPDATED } from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * Points every import of a moved page at its new place in src/components, in each module of the
 * copy that still has one, whether or not the app still uses it. The sources are read from the
 * source project, which no step changes; only the specifiers of the target's text change.
 */
export async function rewriteMovedPageImports(
  run: RunState,
  files: readonly string[],
  moves: ReadonlyMap<string, string>,
  removed: (file: string) => boolean,
): Promise<void> {
  if (moves.size === 0) return;
  const scripts = files.filter((file) => SOURCE_SCRIPT.test(file));
  const texts = await inParallel(scripts, FILES_AT_ONCE, (file) => readRegularFile(path.join(run.source, file), 'utf8').catch(() => ''));
  // Only a text that names pages, or a page that moved, can import one by its old place.
  const sources = scripts.map((file, index) => ({ file, text: texts[index] })).filter(({ file, text }) => moves.has(file) || text.includes('pages'));
  const rewrites = planMovedPageImports(files, sources, moves);
  let count = 0;
  for (const [file, specifiers] of rewrites) {
    // The route pass's modules (App.tsx, the entry) are gone from the target.
    if (removed(file)) continue;
    const target = path.join(run.target, moves.get(file) ?? file);
    // A dry run changed nothing: the source's text shows the same imports.
    const current = run.dryRun ? path.join(run.source, file) : target;
    const text = await readRegularFile(current, 'utf8');
    const changed = rewriteSpecifiers(text, specifiers);
    if (changed === text) continue;
    await run.files.replace(target, changed, `imports ${[...specifiers.values()].join(', ')}`);
    count += 1;
  }
  if (count > 0) safeLog(PAGE_IMPORTS_UPDATED(count));
}
