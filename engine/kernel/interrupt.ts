import { constants } from 'node:os';
import chalk from 'chalk';
import { safeError } from './safe-console.js';
import * as texts from './texts.js';

/** Work to undo before a signal ends the engine; synchronous, since the process exits right after. */
const cleanups = new Set<() => void>();

/** Runs `cleanup` if a signal ends the engine before the returned function is called. */
export function onInterrupt(cleanup: () => void): () => void {
  cleanups.add(cleanup);
  return () => cleanups.delete(cleanup);
}

/**
 * An interrupt, terminate or hang-up signal ends the engine with one line on standard error and the status
 * shells give a command that such a signal stopped (128 + its number), so a script can tell a cut-off
 * run from a finished one.
 */
export function exitOnInterrupt(): void {
  let stopping = false;
  // SIGHUP too: closing the terminal must not leave a half-made staging folder behind.
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP'] as const) {
    // Kept subscribed: a ^C reaches the engine both from the terminal and through the launcher,
    // and the second one must not cut the first one's line short.
    process.on(signal, () => {
      if (stopping) return;
      stopping = true;
      for (const cleanup of cleanups) {
        try {
          cleanup();
        } catch {
          // The exit must not wait on a folder that cannot be removed.
        }
      }
      safeError(chalk.red(texts.interrupted(signal)));
      // process.exit would wait for a file-system call that blocks (a read of a FIFO with no writer):
      // the signal itself, at its default action, ends the engine at once, with the same 128 + number.
      process.removeAllListeners(signal);
      process.kill(process.pid, signal);
      process.exit(128 + constants.signals[signal]);
    });
  }
}
