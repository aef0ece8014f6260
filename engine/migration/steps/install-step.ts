import { spawn } from 'node:child_process';
import { errorMessage } from '../../kernel/error-message.js';
import { paint, type Line, type LineStyle } from '../../kernel/styled-line.js';
import { safeLog, safeError } from '../../kernel/safe-console.js';

/** The words and colours of one run's install step. */
export interface InstallTexts {
  heading: Line;
  done: Line;
  failed: Line;
  /** The colour of the failure's reason, printed after `failed`. */
  reasonStyle?: LineStyle;
}

/** Runs npm install in the finished target; a failure is reported and the run still ends normally. */
export async function installDependencies(target: string, texts: InstallTexts): Promise<void> {
  safeLog(paint(texts.heading));
  try {
    await runNpmInstall(target);
    safeLog(paint(texts.done));
  } catch (error) {
    safeError(paint(texts.failed), paint({ text: errorMessage(error), style: texts.reasonStyle }));
  }
}

/**
 * Runs "npm install" through the shell in the target folder with the engine's own streams.
 * The folder is given as the working directory, never spliced into the command text.
 */
function runNpmInstall(cwd: string): Promise<void> {
  return new Promise((resolve, reject) => {
    const child = spawn('npm install', { cwd, stdio: 'inherit', shell: true });
    child.on('error', reject);
    child.on('close', (code, signal) => {
      if (code === 0) resolve();
      else if (signal) reject(new Error(`Command failed: npm install (killed by ${signal})`));
      else reject(new Error(`Command failed: npm install (exit status ${code})`));
    });
  });
}
