// Fixed texts of the router transforms' failures, line by line as the user reads them.

export function unsupportedExtensionMessage(extension: string): string {
  return `Unsupported file extension: ${extension}. Only TypeScript and JavaScript files (.ts, .tsx, .mts, .cts, .js, .jsx, .mjs, .cjs) are supported.`;
}

/** Every line ends with a line feed, the last one included. */
export function enhancedRouterFailureMessage(eventId: string, filePath: string, specificError: string): string {
  const lines = [
    'Enhanced router conversion failed.',
    `Error ID: ${eventId}`,
    `File: ${filePath}`,
    `Specific error: ${specificError}`,
  ];
  return lines.map((line) => `${line}\n`).join('');
}

/** Lines joined by line feeds, none after the last. */
export function legacyRouterFailureMessage(eventId: string, filePath: string, specificError: string): string {
  const lines = [
    'Failed to convert React Router code to Next.js.',
    `Error ID: ${eventId}`,
    `File: ${filePath}`,
    `Specific error: ${specificError}`,
    'Common causes:',
    '- Invalid JSX syntax',
    '- Unsupported React Router features',
    '- TypeScript type errors',
    'Try checking the syntax and reviewing the React Router usage in your code.',
  ];
  return lines.join('\n');
}
