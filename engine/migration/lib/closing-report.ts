import path from 'node:path';
import type { MigrationStats } from '../stats.js';
import * as texts from '../texts.js';
import type { Line } from '../../kernel/styled-line.js';
import { printLines } from './print-lines.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * The closing report of a real run, shared by both runs. `afterNextSteps` follows the next-steps
 * box (the legacy run's manual-review list); each run brings its own value box.
 */
export function printClosingReport(
  target: string,
  stats: MigrationStats,
  valueBoxRows: readonly string[],
  afterNextSteps: readonly Line[] = [],
): void {
  printLines(texts.MIGRATION_DONE);
  printLines(texts.statisticsLines(stats));
  printLines(texts.FEATURES_READY);
  printLines([texts.NEXT_STEPS_HEADING]);
  for (const row of texts.nextStepsBox(path.basename(target), stats.seoMigrated)) safeLog(row);
  safeLog('');
  printLines(afterNextSteps);
  printLines(texts.PERFORMANCE_TIPS);
  printLines(texts.HELPFUL_RESOURCES);
  printLines(texts.QUALITY_CHECKLIST);
  printLines([texts.VALUE_HEADING]);
  for (const row of valueBoxRows) safeLog(row);
  safeLog('');
}
