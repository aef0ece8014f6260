import { constants } from 'node:os';
import chalk from 'chalk';
import { safeError } from './safe-console.js';
import * as texts from './texts.js';

/**
 * An interrupt or terminate signal ends the engine with one line on standard error and the status
 * shells give a command that such a signal stopped (128 + its number), so a script can tell a cut-off
 * run from a finished one.
 */
export function exitOnInterrupt(): void {
  for (const signal of ['SIGINT', 'SIGTERM'] as const) {
    process.once(signal, () => {
      safeError(chalk.red(texts.interrupted(signal)));
      process.exit(128 + constants.signals[signal]);
    });
  }
}
