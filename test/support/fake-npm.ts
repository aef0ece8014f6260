import { chmod, mkdir, symlink, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { plainEnv } from './engine.js';

// Appends its working folder and its arguments to $NPM_LOG, so a second run shows as well.
const SCRIPT = '#!/bin/sh\nprintf "%s\\n" "$PWD" "$@" >> "$NPM_LOG"\nexit "$NPM_STATUS"\n';
// The same, led by the tool's own name and followed by the one variable an install is given (yarn's).
const NAMED_SCRIPT =
  '#!/bin/sh\nprintf "%s\\n" "${0##*/}" "$PWD" "$@" "YARN_ENABLE_IMMUTABLE_INSTALLS=$YARN_ENABLE_IMMUTABLE_INSTALLS" >> "$NPM_LOG"\nexit "$NPM_STATUS"\n';

async function fakeTools(root: string, status: number, names: readonly string[], script: string) {
  const bin = path.join(root, 'bin');
  await mkdir(bin);
  for (const name of names) {
    await writeFile(path.join(bin, name), script);
    await chmod(path.join(bin, name), 0o755);
  }
  const log = path.join(root, 'npm.log');
  return { env: plainEnv({ PATH: `${bin}${path.delimiter}${process.env.PATH}`, NPM_LOG: log, NPM_STATUS: String(status) }), log };
}

/**
 * A stand-in npm in `root`/bin that ends with `status`. `env` puts it first on the search path; `log`
 * is the file it notes each run in (working folder, then one argument a line); no file means no run.
 */
export function fakeNpm(root: string, status: number): Promise<{ env: NodeJS.ProcessEnv; log: string }> {
  return fakeTools(root, status, ['npm'], SCRIPT);
}

/**
 * Stand-ins for npm, pnpm, yarn and bun in `root`/bin (the ones named in `missing` left out), each ending
 * with `status` and noting in `log` its name, working folder, arguments and YARN_ENABLE_IMMUTABLE_INSTALLS.
 * The search path `env` gives holds that folder alone (and node, for the launcher), so a tool installed on
 * the machine is never run and a missing one is missing indeed.
 */
export async function fakePackageManagers(
  root: string,
  status: number,
  missing: readonly string[] = [],
): Promise<{ env: NodeJS.ProcessEnv; log: string }> {
  const names = ['npm', 'pnpm', 'yarn', 'bun'].filter((name) => !missing.includes(name));
  const tools = await fakeTools(root, status, names, NAMED_SCRIPT);
  const bin = path.join(root, 'bin');
  await symlink(process.execPath, path.join(bin, 'node'));
  return { ...tools, env: { ...tools.env, PATH: bin } };
}
