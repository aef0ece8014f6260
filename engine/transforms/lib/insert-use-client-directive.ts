export const USE_CLIENT_DIRECTIVE = "'use client';";

const COMMENT_LINE = /^\s*(#!|\/\/)/;

/**
 * Puts the client directive at the head of a source text, as text: nothing else is reprinted.
 * A hashbang or a run of line comments heading the file stays above it; anything else (a block
 * comment included) goes below it, after one empty line.
 */
export function insertUseClientDirective(code: string): string {
  if (!COMMENT_LINE.test(code)) return `${USE_CLIENT_DIRECTIVE}\n\n${code.trimStart()}`;
  const lines = code.split('\n');
  const firstCode = lines.findIndex((line) => !COMMENT_LINE.test(line));
  lines.splice(firstCode === -1 ? 0 : firstCode, 0, USE_CLIENT_DIRECTIVE);
  return lines.join('\n');
}
