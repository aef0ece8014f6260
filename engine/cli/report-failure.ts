import chalk from 'chalk';
import { CommandFailure } from '../kernel/command-failure.js';
import { errorMessage } from '../kernel/error-message.js';
import { safeError, safeLog } from '../kernel/safe-console.js';
import { paint } from '../kernel/styled-line.js';

/**
 * Runs a command's handler and gives its exit status. A failure, whatever threw it, is printed here
 * and only here: one "❌" line and the failure's details on standard error, then its hints.
 */
export async function withFailureReport(title: string, handler: () => Promise<number>): Promise<number> {
  try {
    return await handler();
  } catch (error) {
    const failure = error instanceof CommandFailure ? error : undefined;
    safeError(chalk.red(`❌ ${failure?.title ?? title}: ${errorMessage(error)}`));
    for (const detail of failure?.details ?? []) safeError(chalk.red(detail));
    for (const hint of failure?.hints ?? []) safeLog(paint(hint));
    return failure?.exitStatus ?? 1;
  }
}
