import fs from 'fs-extra';
import path from 'node:path';
import { isRecord, parsePackageJson } from '../../kernel/package-manifest.js';
import { calculateTimeSavings, type ProjectAnalysis } from '../analysis.js';
import * as legacy from './texts.js';
import { closingHeading, printClosingReport } from '../lib/closing-report.js';
import { printLines } from '../lib/print-lines.js';
import { manualHours } from '../steps/preflight.js';
import type { LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

export async function printChecklist(source: string): Promise<void> {
  printLines([legacy.CHECKLIST_HEADING]);
  const manifestPath = path.join(source, 'package.json');
  const manifest = parsePackageJson(await fs.readFile(manifestPath, 'utf8'), manifestPath);
  // A package counts whether it is a dependency or a development dependency.
  const used = new Set(
    [manifest.dependencies, manifest.devDependencies].flatMap((deps) => (isRecord(deps) ? Object.keys(deps) : [])),
  );

  if (legacy.HELMET_PACKAGES.some((name) => used.has(name))) printLines(legacy.HELMET_HINT);
  const hints = legacy.LIBRARY_HINTS.filter(({ name }) => used.has(name));
  if (hints.length > 0) {
    printLines([legacy.LIBRARY_HINTS_HEADING]);
    for (const hint of hints) printLines(legacy.libraryHintLines(hint.install, hint.note));
  }
  printLines(legacy.ERRORS_HINT);
  let authentication = false;
  for (const file of legacy.AUTH_FILES) authentication ||= await fs.pathExists(path.join(source, file));
  if (authentication) printLines(legacy.AUTH_HINT);
  printLines(legacy.REQUIRED_STEPS);
  printLines(legacy.testAreaLines(authentication));
  printLines(legacy.ERROR_HINTS);
}

/** `target` is the folder the user named, which the run may be writing in a staging folder. */
export async function printLegacyReport(run: LegacyRun, analysis: ProjectAnalysis, target: string): Promise<void> {
  const { source, stats } = run;
  const manual = manualHours(analysis);
  const savings = calculateTimeSavings(manual, legacy.AUTOMATED_MINUTES);
  printClosingReport(
    target,
    stats,
    legacy.legacyValueBox(manual, savings.hours),
    legacy.manualReviewLines(stats.manualReviewNeeded),
    run.packageManager,
    closingHeading(run),
  );
  safeLog(legacy.appReadyAt(target));
  await printChecklist(source);
}
