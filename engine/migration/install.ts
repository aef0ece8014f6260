import { spawn } from 'node:child_process';

/**
 * Runs "npm install" through the shell in the target folder with the engine's own streams.
 * The folder is given as the working directory, never spliced into the command text.
 */
export function runNpmInstall(cwd: string): Promise<void> {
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
