import fs from 'node:fs/promises';
import path from 'node:path';
import { errorMessage } from './error-message.js';

/**
 * Writes `text` to `file` whole or not at all: into a sibling first, renamed over the file only once
 * complete, with the file's mode kept. A full disk or any other failure leaves an existing file as
 * it was, and the error says so.
 */
export async function replaceFile(file: string, text: string): Promise<void> {
  const existing = await fs.stat(file).catch(() => undefined);
  const sibling = path.join(path.dirname(file), `.${path.basename(file)}.vandrel-${process.pid}-${Date.now().toString(36)}`);
  try {
    const handle = await fs.open(sibling, 'wx', existing?.mode ?? 0o666);
    try {
      await handle.writeFile(text, 'utf8');
      await handle.sync();
    } finally {
      await handle.close();
    }
    if (existing) await fs.chmod(sibling, existing.mode & 0o7777);
    await fs.rename(sibling, file);
  } catch (error) {
    await fs.rm(sibling, { force: true }).catch(() => undefined);
    const kept = existing ? `; ${file} was left as it was` : '';
    throw new Error(`${file}: ${errorMessage(error)}${kept}`);
  }
}
