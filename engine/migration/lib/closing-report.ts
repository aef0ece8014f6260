import type { MigrationStats } from '../stats.js';
import * as texts from '../texts.js';
import type { Line } from '../../kernel/styled-line.js';
import { printLines } from './print-lines.js';
import { safeLog } from '../../kernel/safe-console.js';
import type { PackageManager } from '../package-manager.js';
import { shellQuoted } from './shell-quoted.js';
import { hasProblems, type RunState } from '../run-core.js';

/**
 * The closing report of a real run, shared by both runs. `target` is the folder as the user typed it,
 * which the next steps change into; `afterNextSteps` follows them (the legacy run's manual-review list);
 * each run brings its own value box.
 */
export function printClosingReport(
  target: string,
  stats: MigrationStats,
  valueBoxRows: readonly string[],
  afterNextSteps: readonly Line[] = [],
  manager: PackageManager = 'npm',
  heading: readonly Line[] = texts.MIGRATION_DONE,
): void {
  printLines(heading);
  printLines(texts.statisticsLines(stats));
  printLines(texts.FEATURES_READY);
  printLines([texts.NEXT_STEPS_HEADING]);
  for (const row of texts.nextStepsBox(shellQuoted(target), stats.seoMigrated, manager)) safeLog(row);
  safeLog('');
  printLines(afterNextSteps);
  printLines(texts.PERFORMANCE_TIPS);
  printLines(texts.HELPFUL_RESOURCES);
  printLines(texts.QUALITY_CHECKLIST);
  printLines([texts.VALUE_HEADING]);
  for (const row of valueBoxRows) safeLog(row);
  safeLog('');
}

/** The report's first line: success only where nothing can still end the run with status 1. */
export function closingHeading(state: RunState): readonly Line[] {
  if (hasProblems(state)) return texts.MIGRATION_ENDS_WITH_PROBLEMS;
  if (state.options.install || state.options.installAfter) return texts.MIGRATION_WRITTEN_INSTALL_NEXT;
  return texts.MIGRATION_DONE;
}
