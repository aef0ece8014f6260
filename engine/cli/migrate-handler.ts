import chalk from 'chalk';
import fs from 'fs-extra';
import { readdirSync } from 'node:fs';
import { safeError, safeLog } from '../kernel/safe-console.js';
import { installDependencies as installEnhanced, reactToNextjsMigrationEnhanced, type MigrationOptions } from '../migration/enhanced/run.js';
import { installDependencies as installLegacy, reactToNextjsMigration } from '../migration/legacy/run.js';
import { CommandFailure } from '../kernel/command-failure.js';
import { errorMessage } from '../kernel/error-message.js';
import { assertSeparateFolders } from '../migration/lib/separate-folders.js';
import type { NextMajor } from '../migration/next-major.js';
import type { PackageManager } from '../migration/package-manager.js';
import { assertTargetCanBeMade, assertUsableTarget, stageTarget, type StagedTarget } from '../migration/lib/staged-target.js';
import {
  ENHANCED_RUN_LINE,
  LEGACY_RUN_LINE,
  NOTHING_WRITTEN,
  PROBLEMS_HEADING,
  PROBLEMS_HEADING_DRY_RUN,
  problemLine,
} from '../migration/texts.js';

// A migration's transform workers start from the engine's entry and come here for their work.
export { serveTransforms as serveTransformWorker } from '../migration/enhanced/transform-worker.js';

/** The options commander hands the command. */
export interface MigrateCommandOptions {
  yes?: boolean;
  install?: boolean;
  dryRun?: boolean;
  force?: boolean;
  enhanced?: boolean;
  legacy?: boolean;
  /** Parsed by the command line; the current major when absent. */
  next?: NextMajor;
  clientOnly?: boolean;
  /** Parsed by the command line; the app's own package manager when absent. */
  packageManager?: PackageManager;
}

function hasEntries(folder: string): boolean {
  try {
    return readdirSync(folder).length > 0;
  } catch {
    return false;
  }
}

/**
 * The `migrate` action: runs one migration and turns its outcome into the exit status. A failure is
 * thrown once the staging folder is gone, for the command line to report.
 */
export async function migrateHandler(source: string, target: string, options: MigrateCommandOptions): Promise<number> {
  // `--enhanced` is the default anyway; only `--legacy` changes the run.
  const legacy = options.legacy === true;
  safeLog(legacy ? chalk.yellow(LEGACY_RUN_LINE) : chalk.cyan(ENHANCED_RUN_LINE));
  const dryRun = options.dryRun === true;
  let staged: StagedTarget | undefined;
  let install: (() => Promise<void>) | undefined;
  let problems: readonly string[];
  try {
    // Both checks come before anything is created beside the target, which could lie in the source.
    await assertSeparateFolders(source, target);
    await assertUsableTarget(target, options.force === true);
    // Checked in a dry run too, which must end as the real run would.
    await assertTargetCanBeMade(target);
    // A dry run writes nothing, so it works on the target's name directly.
    staged = dryRun ? undefined : await stageTarget(target, options.force === true, safeLog);
    const runOptions: MigrationOptions = {
      skipConfirmation: options.yes === true,
      // Installing happens in the final folder, once the project is there.
      install: false,
      installAfter: options.install === true,
      dryRun,
      displayTarget: target,
      nextMajor: options.next,
      clientOnly: options.clientOnly === true,
      packageManager: options.packageManager,
    };
    const run = legacy ? reactToNextjsMigration : reactToNextjsMigrationEnhanced;
    const outcome = await run(source, staged?.folder ?? target, runOptions);
    if (staged !== undefined) {
      // A run with problems still moves into place: every other file of it is migrated.
      if (outcome.declined) staged.discard();
      else await staged.commit();
      staged = undefined;
      if (!outcome.declined && options.install === true) {
        install = () => (legacy ? installLegacy : installEnhanced)(target, outcome.packageManager);
      }
    }
    problems = outcome.declined ? [] : outcome.problems;
  } catch (error) {
    // The staging folder's name means nothing to the user: messages name the target instead.
    const message = staged === undefined ? errorMessage(error) : errorMessage(error).split(staged.folder).join(target);
    // Said only once the run had begun writing: a refusal or a declined question wrote nothing anyway.
    const begun = staged !== undefined && hasEntries(staged.folder);
    try {
      staged?.discard();
    } catch {
      // The failure itself is what the user needs to hear about.
    }
    throw new CommandFailure(message, { details: begun ? [NOTHING_WRITTEN(target)] : [], cause: error });
  }
  const reportProblems = () => {
    if (problems.length === 0) return;
    safeError(chalk.red(dryRun ? PROBLEMS_HEADING_DRY_RUN : PROBLEMS_HEADING(target)));
    for (const problem of problems) safeError(chalk.red(problemLine(problem)));
  };
  // Outside the run's failures: the migrated app is in place, and a failed install is reported as itself.
  await install?.().catch((error: unknown) => {
    reportProblems();
    throw error;
  });
  reportProblems();
  return problems.length === 0 ? 0 : 1;
}
