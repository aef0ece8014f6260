import chalk from 'chalk';
import fs from 'fs-extra';
import type { MigrateCommandOptions } from '../cli/program.js';
import { safeError, safeLog } from '../cli/safe-console.js';
import { reactToNextjsMigrationEnhanced, type MigrationOptions } from './enhanced-run.js';
import { reactToNextjsMigration } from './legacy-run.js';
import { errorMessage } from '../cli/error-message.js';
import { ENHANCED_RUN_LINE, LEGACY_RUN_LINE } from './texts.js';

/** The `migrate` action: runs one migration and turns its outcome into the exit status. */
export async function migrateHandler(source: string, target: string, options: MigrateCommandOptions): Promise<number> {
  // `--enhanced` is the default anyway; only `--legacy` changes the run.
  const legacy = options.legacy === true;
  safeLog(legacy ? chalk.yellow(LEGACY_RUN_LINE) : chalk.cyan(ENHANCED_RUN_LINE));
  const targetExisted = await fs.pathExists(target);
  const runOptions: MigrationOptions = {
    skipConfirmation: options.yes === true,
    install: options.install === true,
    dryRun: options.dryRun === true,
  };
  try {
    const run = legacy ? reactToNextjsMigration : reactToNextjsMigrationEnhanced;
    await run(source, target, runOptions);
    // A dry run leaves no trace; a folder that was there before is never touched. After a failure
    // nothing is removed, and a removal that fails is a failure of the command.
    if (runOptions.dryRun && !targetExisted && (await fs.pathExists(target))) await fs.remove(target);
    return 0;
  } catch (error) {
    safeError(chalk.red(`❌ Migration failed: ${errorMessage(error)}`));
    return 1;
  }
}
