import type { Line } from '../../kernel/styled-line.js';
import { askToProceed } from '../confirm.js';
import { printLines } from '../lib/print-lines.js';
import type { RunState, StepResult } from '../run-core.js';

/** Prints the notice and asks whether to go on, unless told not to ask or only previewing; a no stops the run. */
export async function confirmStep(state: RunState, notice: readonly Line[]): Promise<StepResult> {
  if (state.options.skipConfirmation || state.dryRun) return;
  printLines(notice);
  // Declining ends the run before anything is written.
  if (await askToProceed()) return;
  state.declined = true;
  return 'stop';
}
