// Fixed texts of the kernel: interrupts and crash reports.

/** Standard error, when an interrupt or terminate signal stops a command before its end. */
export const interrupted = (signal: string) => `❌ Interrupted by ${signal}: the run stopped before its end`;
export const unexpectedError = (message: string) => `❌ Unexpected error: ${message}`;
/** The reporting client's own warning for an unhandled rejection, so a build without an address reads the same. */
export const REJECTION_WARNING =
  'This error originated either by throwing inside of an async function without a catch block, or by rejecting a promise which was not handled with .catch(). The promise rejected with the reason:';
