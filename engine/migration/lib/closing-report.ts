import type { MigrationStats } from '../stats.js';
import * as texts from '../texts.js';
import type { Line } from '../../kernel/styled-line.js';
import { printLines } from './print-lines.js';
import { safeLog } from '../../kernel/safe-console.js';
import type { PackageManager } from '../package-manager.js';
import { shellQuoted } from './shell-quoted.js';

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
): void {
  printLines(texts.MIGRATION_DONE);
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
