import { configureColour } from './colour.js';
import { flushCrashReports, initCrashReporting } from '../kernel/crash-reporting.js';
import { exitOnInterrupt } from '../kernel/interrupt.js';
import { createProgram } from './program.js';
import { isMainThread } from 'node:worker_threads';

async function main(): Promise<void> {
  await initCrashReporting();
  exitOnInterrupt();
  configureColour();
  const program = createProgram((status) => {
    if (status !== 0) process.exitCode = status;
  });
  await program.parseAsync(process.argv);
  // With a reporting client loaded, end once its reports are flushed (or the flush timed out):
  // an unreachable service must not hold the engine open.
  if (await flushCrashReports()) process.exit();
}

// A transform worker of a migration re-enters this file: it serves the codemods instead of a command line.
// A worker starts without command-line arguments, so with any the thread is the main one, and node's
// worker module (2 ms of every start) is not loaded to ask.
if (process.argv.length > 2 || isMainThread) void main();
else void import('./migrate-handler.js').then(({ serveTransformWorker }) => serveTransformWorker());
