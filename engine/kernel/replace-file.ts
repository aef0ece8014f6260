import { constants } from 'node:fs';
import fs from 'node:fs/promises';
import path from 'node:path';
import { errorMessage } from './error-message.js';

// As many links as the kernel follows before it gives up with ELOOP.
const MOST_LINKS = 40;

/**
 * Where a write of `file` lands: the file a chain of links leads to (the path itself when it is not
 * a link), or, for a character device or a FIFO, the path as given, written straight through.
 */
async function writeTarget(file: string): Promise<{ path: string; stream: boolean }> {
  const found = await fs.stat(file).catch((error: NodeJS.ErrnoException) => {
    if (error.code === 'ENOENT') return undefined;
    throw error;
  });
  if (found?.isFile()) return { path: await fs.realpath(file), stream: false };
  // The kernel opens these through any link, /dev/stdout's /proc/self/fd/1 included, which no name lookup follows.
  if (found?.isCharacterDevice() || found?.isFIFO()) return { path: file, stream: true };
  if (found) throw new Error(`it is ${kindOf(found)}: only a file, a character device or a FIFO is written, and nothing was`);
  return { path: await danglingLinkEnd(file), stream: false };
}

function kindOf(entry: import('node:fs').Stats): string {
  if (entry.isDirectory()) return 'a directory';
  if (entry.isSocket()) return 'a socket';
  if (entry.isBlockDevice()) return 'a block device';
  return 'not a regular file';
}

/** The missing path a chain of links ends at (the path itself when it is no link). */
async function danglingLinkEnd(file: string): Promise<string> {
  let current = file;
  for (let hops = 0; hops <= MOST_LINKS; hops++) {
    const entry = await fs.lstat(current).catch(() => undefined);
    if (!entry?.isSymbolicLink()) return current;
    current = path.resolve(path.dirname(current), await fs.readlink(current));
  }
  throw new Error('too many levels of links');
}

/** Throws what `replaceFile` would refuse `file` for, writing nothing: a dry run ends as the real run would. */
export async function assertReplaceable(file: string): Promise<void> {
  await writeTarget(file).catch((error) => {
    throw new Error(`${file}: ${errorMessage(error)}`);
  });
}

/** Writes into what is already there: a device or a FIFO is never replaced by a file. */
async function writeThrough(file: string, text: string): Promise<void> {
  const handle = await fs.open(file, constants.O_WRONLY | constants.O_NOCTTY);
  try {
    // Swapped for a file since it was looked at: writing without truncating would leave a mix.
    if ((await handle.stat()).isFile()) throw new Error('it became a regular file while the run worked; nothing was written');
    await handle.writeFile(text, 'utf8');
  } finally {
    await handle.close();
  }
}

/**
 * Writes `text` to `file` whole or not at all: into a sibling first, renamed over the file only once
 * complete, with the file's mode kept. A full disk or any other failure leaves an existing file as
 * it was, and the error says so. A link is followed and the file it leads to written (the link
 * stays); a character device or a FIFO is written straight through; anything else is refused.
 */
export async function replaceFile(file: string, text: string): Promise<void> {
  const target = await writeTarget(file).catch((error) => {
    throw new Error(`${file}: ${errorMessage(error)}`);
  });
  if (target.stream) {
    await writeThrough(target.path, text).catch((error) => {
      throw new Error(`${file}: ${errorMessage(error)}`);
    });
    return;
  }
  const real = target.path;
  const existing = await fs.stat(real).catch(() => undefined);
  const sibling = path.join(path.dirname(real), `.${path.basename(real)}.vandrel-${process.pid}-${Date.now().toString(36)}`);
  try {
    const handle = await fs.open(sibling, 'wx', existing?.mode ?? 0o666);
    try {
      await handle.writeFile(text, 'utf8');
      await handle.sync();
    } finally {
      await handle.close();
    }
    if (existing) await fs.chmod(sibling, existing.mode & 0o7777);
    await fs.rename(sibling, real);
  } catch (error) {
    await fs.rm(sibling, { force: true }).catch(() => undefined);
    const kept = existing ? `; ${file} was left as it was` : '';
    throw new Error(`${file}: ${errorMessage(error)}${kept}`);
  }
}
