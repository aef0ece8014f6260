import { spawnSync, type SpawnSyncOptions } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';

export const REPO_ROOT = path.resolve(import.meta.dirname, '../..');
export const ENGINE_SCRIPT = path.join(REPO_ROOT, 'build/engine/vandrel.cjs');
export const LAUNCHER = path.join(REPO_ROOT, 'build/vandrel');

export interface RunResult {
  status: number | null;
  signal: NodeJS.Signals | null;
  stdout: string;
  stderr: string;
}

export interface RunOptions {
  cwd?: string;
  env?: NodeJS.ProcessEnv;
  input?: string;
  timeout?: number;
}

/** The environment of a test run: colour off unless the test asks for it. */
export function plainEnv(extra: NodeJS.ProcessEnv = {}): NodeJS.ProcessEnv {
  const env: NodeJS.ProcessEnv = { ...process.env, NO_COLOR: '1', ...extra };
  delete env.FORCE_COLOR;
  if (extra.FORCE_COLOR !== undefined) {
    env.FORCE_COLOR = extra.FORCE_COLOR;
    delete env.NO_COLOR;
  }
  return env;
}

function run(command: string, args: string[], options: RunOptions): RunResult {
  const spawnOptions: SpawnSyncOptions = {
    cwd: options.cwd ?? REPO_ROOT,
    env: options.env ?? plainEnv(),
    input: options.input ?? '',
    encoding: 'utf8',
    timeout: options.timeout ?? 60_000,
    maxBuffer: 64 * 1024 * 1024,
  };
  const result = spawnSync(command, args, spawnOptions);
  if (result.error) throw result.error;
  return {
    status: result.status,
    signal: result.signal,
    stdout: String(result.stdout),
    stderr: String(result.stderr),
  };
}

/** Runs the built `vandrel`, the launcher with the engine inside: the program as users run it. */
export function runLauncher(args: string[], options: RunOptions = {}): RunResult {
  if (!existsSync(LAUNCHER)) throw new Error(`Build the launcher first (make): ${LAUNCHER} is missing`);
  return run(LAUNCHER, args, options);
}
