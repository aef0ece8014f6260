// Fixed texts of the command front end.

/** Standard error, when an interrupt or terminate signal stops a command before its end. */
export const interrupted = (signal: string) => `❌ Interrupted by ${signal}: the run stopped before its end`;
