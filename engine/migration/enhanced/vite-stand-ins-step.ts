import fs from 'fs-extra';
import path from 'node:path';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import type { RunState } from '../run-core.js';
import { inProjectLanguage } from '../lib/project-language.js';
import { envDeclarationAdded, publicCopyAdded, STAND_IN_HEADING, standInAdded } from './texts.js';
import { rewriteSpecifiers, SOURCE_SCRIPT } from '../lib/module-specifiers.js';
import { planStandIns, type SourceText } from './vite-stand-ins.js';
import { readRegularFile, readRegularFileSync } from '../../kernel/read-regular-file.js';
import { safeLog } from '../../kernel/safe-console.js';

// Only these texts can hold what the step looks for.
const MAY_NEED = /import\.meta|virtual:|~icons\/|\?raw|\?url|ImportMetaEnv/;

/**
 * Writes what stands in for Vite in the target: the types of the renamed environment variables, a
 * module for each virtual module and `?raw` / `?url` import, and the imports rewritten to them. Runs
 * after the codemods, so a rewrite changes only the specifier of the file they left. The sources are
 * read from the source project, which no step changes.
 */
export async function writeViteStandIns(run: RunState, files: readonly string[], pageMoves: ReadonlyMap<string, string>): Promise<void> {
  const scripts = files.filter((file) => SOURCE_SCRIPT.test(file));
  const texts = await inParallel(scripts, FILES_AT_ONCE, (file) => readRegularFile(path.join(run.source, file), 'utf8').catch(() => ''));
  const sources: SourceText[] = scripts.map((file, index) => ({ file, text: texts[index] })).filter(({ text }) => MAY_NEED.test(text));
  if (sources.length === 0) return;
  const targetOf = (file: string) => pageMoves.get(file) ?? file;
  const plan = planStandIns({
    files,
    sources,
    targetOf,
    readText: (file) => {
      try {
        return readRegularFileSync(path.join(run.source, file), 'utf8');
      } catch {
        return undefined;
      }
    },
  });
  // JavaScript reads process.env untyped: the declaration is TypeScript's alone.
  const envFile = run.language === 'javascript' ? undefined : plan.envFile;
  if (envFile === undefined && plan.writes.length === 0) return;
  safeLog(STAND_IN_HEADING);
  const inTarget = (file: string) => path.join(run.target, file);
  if (envFile !== undefined) {
    await run.files.write(inTarget(envFile), plan.envText!);
    safeLog(envDeclarationAdded(envFile, plan.envCount));
  }
  for (const { from, to } of plan.copies) {
    await run.files.copy(path.join(run.source, from), inTarget(to));
    safeLog(publicCopyAdded(from, to));
  }
  for (const write of plan.writes) {
    const { path: file, text } = inProjectLanguage({ path: write.file, text: write.text }, run.language)!;
    await run.files.write(inTarget(file), text);
    safeLog(standInAdded(file, write.specifier));
  }
  for (const [file, rewrites] of plan.rewrites) {
    // A dry run changed nothing: the source's text shows the same imports.
    const current = run.dryRun ? path.join(run.source, file) : inTarget(targetOf(file));
    const text = await fs.readFile(current, 'utf8');
    const changed = rewriteSpecifiers(text, rewrites);
    if (changed !== text) await run.files.replace(inTarget(targetOf(file)), changed, `imports ${[...rewrites.values()].join(', ')}`);
  }
}
