/** The start of a source text as sent with crash reports: its first 200 characters followed by "...". */
export function codeSnippet(code: string): string {
  return `${code.slice(0, 200)}...`;
}
