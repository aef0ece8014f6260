import { spawn } from 'node:child_process';
import { CommandFailure } from '../../kernel/command-failure.js';
import { errorMessage } from '../../kernel/error-message.js';
import { paint, type Line } from '../../kernel/styled-line.js';
import { safeLog } from '../../kernel/safe-console.js';
import { installCommand, type PackageManager } from '../package-manager.js';
import { INSTALL_COMMAND_FAILED, INSTALL_TOOL_MISSING_HINTS, TOOL_NOT_FOUND } from '../texts.js';

/** The words and colours of one run's install step. */
export interface InstallTexts {
  heading: Line;
  done: Line;
  /** The title of the failure the run ends with. */
  failed: string;
}

/**
 * Runs the app's package manager in the finished target. A tool that cannot start or ends badly fails
 * the command: the project is in place, but not installed.
 */
export async function installDependencies(target: string, manager: PackageManager, texts: InstallTexts): Promise<void> {
  safeLog(paint(texts.heading));
  const { command, args, env } = installCommand(manager);
  const commandLine = [command, ...args].join(' ');
  try {
    await runInstall(command, args, target, env);
  } catch (error) {
    const missing = (error as NodeJS.ErrnoException).code === 'ENOENT';
    const reason = missing ? TOOL_NOT_FOUND(command) : errorMessage(error);
    throw new CommandFailure(INSTALL_COMMAND_FAILED(commandLine, reason), {
      title: texts.failed,
      hints: missing ? INSTALL_TOOL_MISSING_HINTS(manager) : [],
      cause: error,
    });
  }
  safeLog(paint(texts.done));
}

/**
 * Runs the install in the target folder with the engine's own streams. No shell: the folder is only
 * the working directory, and a tool that is not installed fails to start rather than leaving a shell's 127.
 */
function runInstall(command: string, args: string[], cwd: string, env: Record<string, string>): Promise<void> {
  return new Promise((resolve, reject) => {
    // Windows starts the tools through their .cmd shims, which only a shell runs.
    const child = spawn(command, args, { cwd, stdio: 'inherit', env: { ...process.env, ...env }, shell: process.platform === 'win32' });
    child.on('error', reject);
    child.on('close', (code, signal) => {
      if (code === 0) resolve();
      else reject(new Error(signal ? `killed by ${signal}` : `exit status ${code}`));
    });
  });
}
