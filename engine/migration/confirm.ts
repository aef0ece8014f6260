import inquirer from 'inquirer';
import { CONFIRM_QUESTION, NO_ANSWER_FAILURE } from './texts.js';

/**
 * Asks whether to go on (default yes). An answer piped on standard input counts like a typed
 * one; when none can be read at all (input closed or at its end) the prompt gives up with its
 * own error, which becomes a plain failure here so that nothing is written.
 */
export async function askToProceed(): Promise<boolean> {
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
