import { chmod, mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { plainEnv } from './engine.js';

// Appends its working folder and its arguments to $NPM_LOG, so a second run shows as well.
const SCRIPT = '#!/bin/sh\nprintf "%s\\n" "$PWD" "$@" >> "$NPM_LOG"\nexit "$NPM_STATUS"\n';

/**
 * A stand-in npm in `root`/bin that ends with `status`. `env` puts it first on the search path; `log`
 * is the file it notes each run in (working folder, then one argument a line); no file means no run.
 */
export async function fakeNpm(root: string, status: number): Promise<{ env: NodeJS.ProcessEnv; log: string }> {
  const bin = path.join(root, 'bin');
  await mkdir(bin);
  await writeFile(path.join(bin, 'npm'), SCRIPT);
  await chmod(path.join(bin, 'npm'), 0o755);
  const log = path.join(root, 'npm.log');
  return { env: plainEnv({ PATH: `${bin}${path.delimiter}${process.env.PATH}`, NPM_LOG: log, NPM_STATUS: String(status) }), log };
}
