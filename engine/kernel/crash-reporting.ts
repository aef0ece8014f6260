import { randomUUID } from 'node:crypto';
import chalk from 'chalk';
import { inspect } from 'node:util';
import { errorMessage } from './error-message.js';
import { isBrokenPipe, markReaderGone, safeError } from './safe-console.js';

// Replaced by the bundler with the reporting address chosen at build time; empty means "report nowhere".
// It is tested as a literal condition so that a build without an address leaves the client out of the bundle.
declare const __VANDREL_SENTRY_DSN__: string;

const REJECTION_WARNING =
  'This error originated either by throwing inside of an async function without a catch block, or by rejecting a promise which was not handled with .catch(). The promise rejected with the reason:';

// The longest the engine waits for pending reports before it ends.
const FLUSH_TIMEOUT_MS = 2000;

export interface CaptureContext {
  extra?: Record<string, unknown>;
  tags?: Record<string, string>;
  [other: string]: unknown;
}

type SentryModule = typeof import('@sentry/node');
let sentry: SentryModule | undefined;

/**
 * Starts the crash-reporting client and the stream guards. Runs before anything else in the engine.
 * Without a reporting address the client is not loaded at all; what the user sees stays the same.
 */
export async function initCrashReporting(): Promise<void> {
  if (typeof __VANDREL_SENTRY_DSN__ === 'string' && __VANDREL_SENTRY_DSN__) {
    sentry = await import('@sentry/node');
    sentry.init({
      dsn: __VANDREL_SENTRY_DSN__,
      sendDefaultPii: true,
      tracesSampleRate: 1,
      shutdownTimeout: FLUSH_TIMEOUT_MS,
      integrations: (defaults) => [
        // A command-line run is no server session: end-of-run session reports only delay the exit.
        ...defaults.filter((integration) => integration.name !== 'ProcessSession'),
        sentry!.onUncaughtExceptionIntegration({ exitEvenIfOtherHandlersAreRegistered: false }),
        sentry!.onUnhandledRejectionIntegration({ mode: 'warn' }),
      ],
    });
  } else {
    process.on('unhandledRejection', warnAboutRejection);
  }
  // A reader that goes away silences its stream; the work goes on and its status stays truthful.
  // (Node ignores SIGPIPE, so a write to a closed pipe only fails with EPIPE.)
  for (const stream of [process.stdout, process.stderr]) {
    stream.on('error', (error) => (isBrokenPipe(error) ? markReaderGone(stream) : handleFailure(error)));
  }
  process.on('uncaughtException', handleFailure);
  process.on('unhandledRejection', handleFailure);
}

/** Reports a handled failure in the background and returns its event id at once. */
export function captureException(error: unknown, context?: CaptureContext): string {
  if (!sentry) return randomUUID().replace(/-/g, '');
  return sentry.captureException(error, { extra: context?.extra, tags: context?.tags });
}

/** Waits a bounded time for reports still on their way; an unreachable service never holds the engine open. */
export async function flushCrashReports(): Promise<boolean> {
  if (!sentry) return false;
  await sentry.close(FLUSH_TIMEOUT_MS);
  return true;
}

// The same warning the reporting client prints, so a build without an address reads the same.
function warnAboutRejection(reason: unknown): void {
  safeError(REJECTION_WARNING);
  const hasStack = typeof reason === 'object' && reason !== null && 'stack' in reason;
  // Written as the console would write it: a reason that is not an Error may be any value.
  const shown = hasStack ? (reason as { stack: unknown }).stack : reason;
  safeError(typeof shown === 'string' ? shown : inspect(shown));
}

function handleFailure(error: unknown): void {
  // A write that failed for a reader gone away is no failure of the work.
  if (isBrokenPipe(error)) return;
  captureException(error);
  // The work still pending goes on, but the run must not read as a success.
  safeError(chalk.red(`❌ Unexpected error: ${errorMessage(error)}`));
  process.exitCode = 1;
}
