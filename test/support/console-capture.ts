import chalk from 'chalk';

/**
 * What an action returned and what it printed while it ran, with crash-report event ids read as
 * `{eventId}` and, unless colour was asked for, no colour codes.
 */
export interface Captured<T> {
  result: T;
  /** One entry per write (a console.log call, a safe-console line), its final newline dropped. */
  stdout: string[];
  stderr: string[];
  /** Standard output as one text, every newline kept. */
  stdoutText: string;
  stderrText: string;
}

export interface CaptureOptions {
  /** Print in colour (chalk level 1) instead of plain text. */
  colour?: boolean;
}

const COLOUR_CODE = /\u001b\[[0-9;]*m/g;
// Crash-report event ids differ on every run.
const EVENT_ID = /\b[0-9a-f]{32}\b/g;

type Write = typeof process.stdout.write;

interface Capture {
  written: { stdout: string[]; stderr: string[] };
  stop(): void;
}

/**
 * Starts capturing the text written to both standard streams. The engine prints both through the
 * console and straight to the streams (the safe console), so the streams are where to listen. Binary
 * chunks pass through: they are node's test runner reporting to its parent process.
 */
function startCapture(options: CaptureOptions): Capture {
  const written = { stdout: [] as string[], stderr: [] as string[] };
  const saved = { stdout: process.stdout.write, stderr: process.stderr.write, level: chalk.level };
  chalk.level = options.colour ? 1 : 0;
  for (const name of ['stdout', 'stderr'] as const) {
    const original = saved[name] as (...args: unknown[]) => boolean;
    process[name].write = function (this: NodeJS.WriteStream, chunk: unknown, ...rest: unknown[]) {
      if (typeof chunk !== 'string') return original.call(this, chunk, ...rest);
      written[name].push(chunk);
      return true;
    } as Write;
  }
  const stop = () => {
    process.stdout.write = saved.stdout;
    process.stderr.write = saved.stderr;
    chalk.level = saved.level;
  };
  return { written, stop };
}

function captured<T>(result: T, { written }: Capture, options: CaptureOptions): Captured<T> {
  const plain = (text: string) => (options.colour ? text : text.replace(COLOUR_CODE, '')).replace(EVENT_ID, '{eventId}');
  const stdout = written.stdout.map(plain);
  const stderr = written.stderr.map(plain);
  const lines = (writes: string[]) => writes.map((text) => text.replace(/\n$/, ''));
  return { result, stdout: lines(stdout), stderr: lines(stderr), stdoutText: stdout.join(''), stderrText: stderr.join('') };
}

/** Runs `action` with both standard streams captured, in plain text unless `colour` is asked for. */
export function captureOutput<T>(action: () => T, options: CaptureOptions = {}): Captured<T> {
  const capture = startCapture(options);
  let result: T;
  try {
    result = action();
  } finally {
    capture.stop();
  }
  return captured(result, capture, options);
}

/** The same for an action that has to be awaited; the streams stay captured until it settles. */
export async function captureOutputAsync<T>(action: () => Promise<T>, options: CaptureOptions = {}): Promise<Captured<T>> {
  const capture = startCapture(options);
  let result: T;
  try {
    result = await action();
  } finally {
    capture.stop();
  }
  return captured(result, capture, options);
}
