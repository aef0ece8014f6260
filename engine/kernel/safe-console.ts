import { format } from 'node:util';

type Stream = NodeJS.WritableStream & { destroyed?: boolean; writable?: boolean };

/** A broken pipe means the reader went away; the work goes on without it. */
export function isBrokenPipe(error: unknown): boolean {
  const failure = error as { code?: unknown; errno?: unknown } | null | undefined;
  return failure?.code === 'EPIPE' || failure?.errno === -32;
}

// Streams whose reader has gone: nothing more is written to them, and nothing is said about it.
const readerGone = new WeakSet<object>();

/** Silences `stream` for the rest of the run: its reader has gone away. */
export function markReaderGone(stream: object): void {
  readerGone.add(stream);
}

export function safeWrite(stream: Stream | null | undefined, text: string): boolean {
  if (!stream || typeof stream.write !== 'function' || stream.destroyed || stream.writable === false) {
    return false;
  }
  if (readerGone.has(stream)) return false;
  try {
    stream.write(text);
    return true;
  } catch (error) {
    if (isBrokenPipe(error)) markReaderGone(stream);
    return false;
  }
}

function formatValue(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'object') {
    try {
      return JSON.stringify(value, null, 2);
    } catch {
      return format('%O', value);
    }
  }
  return String(value);
}

export function formatLine(values: unknown[]): string {
  return `${values.map(formatValue).join(' ')}\n`;
}

/** A line held back instead of written: its stream, and what was to be written there. */
export interface HeldLine {
  stream: 'stdout' | 'stderr';
  values: unknown[];
}

// While work runs under `holdingOutput`, its lines gather here instead of being written.
let held: HeldLine[] | undefined;

export function safeLog(...values: unknown[]): void {
  if (held) held.push({ stream: 'stdout', values });
  else safeWrite(process.stdout, formatLine(values));
}

export function safeError(...values: unknown[]): void {
  if (held) held.push({ stream: 'stderr', values });
  else safeWrite(process.stderr, formatLine(values));
}

/**
 * Runs `work` with the lines it prints held back, and gives them with its result: a caller working on
 * several files at once (or a worker thread) prints each file's lines in turn, with `writeHeldLines`.
 */
export function holdingOutput<T>(work: () => T): { result: T; lines: HeldLine[] } {
  const outer = held;
  const lines: HeldLine[] = [];
  held = lines;
  try {
    return { result: work(), lines };
  } finally {
    held = outer;
  }
}

export function writeHeldLines(lines: readonly HeldLine[]): void {
  for (const { stream, values } of lines) (stream === 'stdout' ? safeLog : safeError)(...values);
}
