import chalk from 'chalk';
import { flushCrashReports, initCrashReporting } from './crash-reporting.js';
import { createProgram } from './program.js';

async function main(): Promise<void> {
  await initCrashReporting();
  // Colour follows the terminal; NO_COLOR turns it off unless colour is forced.
  if (process.env.NO_COLOR && process.env.FORCE_COLOR === undefined) chalk.level = 0;
  const program = createProgram((status) => {
    if (status !== 0) process.exitCode = status;
  });
  await program.parseAsync(process.argv);
  // With a reporting client loaded, end once its reports are flushed (or the flush timed out):
  // an unreachable service must not hold the engine open.
  if (await flushCrashReports()) process.exit();
}

void main();
