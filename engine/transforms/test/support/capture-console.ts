/** What a synchronous call returned and printed through the console, colour codes and event ids made plain. */
export interface Captured<T> {
  result: T;
  stdout: string[];
  stderr: string[];
}

const COLOUR = /\u001b\[[0-9;]*m/g;
const EVENT_ID = /\b[0-9a-f]{32}\b/g;

function plain(values: unknown[]): string {
  return values.map(String).join(' ').replace(COLOUR, '').replace(EVENT_ID, '{eventId}');
}

export function captureConsole<T>(run: () => T): Captured<T> {
  const stdout: string[] = [];
  const stderr: string[] = [];
  const saved = { log: console.log, warn: console.warn, error: console.error };
  console.log = (...values: unknown[]) => stdout.push(plain(values));
  console.warn = console.error = (...values: unknown[]) => stderr.push(plain(values));
  try {
    return { result: run(), stdout, stderr };
  } finally {
    Object.assign(console, saved);
  }
}
