import { constants, fstatSync, openSync, closeSync, readFileSync } from 'node:fs';
import { open } from 'node:fs/promises';

// Opening a FIFO for reading waits for a writer; without blocking it opens at once and shows what it is.
const READ_WITHOUT_WAITING = constants.O_RDONLY | constants.O_NONBLOCK;

function notRegular(file: string): Error {
  return Object.assign(new Error(`${file} is not a regular file (a FIFO, a socket or a device)`), { code: 'ENOTREG' });
}

/**
 * Reads a file that may be named like a source but be a FIFO, a socket or a device: those fail at
 * once instead of blocking the run on a read that never ends.
 */
export async function readRegularFile(file: string): Promise<Buffer>;
export async function readRegularFile(file: string, encoding: 'utf8'): Promise<string>;
export async function readRegularFile(file: string, encoding?: 'utf8'): Promise<Buffer | string> {
  const handle = await open(file, READ_WITHOUT_WAITING);
  try {
    if (!(await handle.stat()).isFile()) throw notRegular(file);
    const bytes = await handle.readFile();
    return encoding ? bytes.toString(encoding) : bytes;
  } finally {
    await handle.close();
  }
}

/** `readRegularFile` for the callers that read synchronously. */
export function readRegularFileSync(file: string, encoding: 'utf8'): string {
  const descriptor = openSync(file, READ_WITHOUT_WAITING);
  try {
    if (!fstatSync(descriptor).isFile()) throw notRegular(file);
    return readFileSync(descriptor, encoding);
  } finally {
    closeSync(descriptor);
  }
}
