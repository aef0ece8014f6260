import type { Line } from './styled-line.js';

/**
 * Why a command could not do its work, with the exit status it ends with. Thrown by handlers and steps;
 * the command line prints it once, as "❌ <title>: <message>", with its details on standard error and its
 * hints on standard output.
 */
export class CommandFailure extends Error {
  readonly exitStatus: number;
  /** The words before the message; the command's own ("Migration failed") when absent. */
  readonly title?: string;
  /** More of the failure, in its colour: what became of the target. */
  readonly details: readonly string[];
  /** Advice after the failure: what to try instead. */
  readonly hints: readonly Line[];

  constructor(
    message: string,
    options: { exitStatus?: number; title?: string; details?: readonly string[]; hints?: readonly Line[]; cause?: unknown } = {},
  ) {
    super(message, options.cause === undefined ? undefined : { cause: options.cause });
    this.name = 'CommandFailure';
    this.exitStatus = options.exitStatus ?? 1;
    this.title = options.title;
    this.details = options.details ?? [];
    this.hints = options.hints ?? [];
  }
}
