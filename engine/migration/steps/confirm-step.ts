import inquirer from 'inquirer';
import type { Line } from '../../kernel/styled-line.js';
import { printLines } from '../lib/print-lines.js';
import type { RunState, StepResult } from '../run-core.js';
import { CONFIRM_QUESTION, NO_ANSWER_FAILURE } from '../texts.js';

/** Prints the notice and asks whether to go on, unless told not to ask or only previewing; a no stops the run. */
export async function confirmStep(state: RunState, notice: readonly Line[]): Promise<StepResult> {
  if (state.options.skipConfirmation || state.dryRun) return;
  printLines(notice);
  // Declining ends the run before anything is written.
  if (await askToProceed()) return;
  state.declined = true;
  return 'stop';
}

/**
 * Asks whether to go on (default yes). An answer piped on standard input counts like a typed
 * one; when none can be read at all (input closed or at its end) the prompt gives up with its
 * own error, which becomes a plain failure here so that nothing is written.
 */
async function askToProceed(): Promise<boolean> {
  try {
    const answers = await inquirer.prompt<{ proceed: boolean }>([
      { type: 'confirm', name: 'proceed', message: CONFIRM_QUESTION, default: true },
    ]);
    return answers.proceed;
  } catch (error) {
    if ((error as Error | undefined)?.name === 'ExitPromptError') throw new Error(NO_ANSWER_FAILURE);
    throw error;
  }
}
