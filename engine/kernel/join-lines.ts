/** Lines joined by single line feeds, with no line feed after the last one. */
export function joinLines(lines: readonly string[]): string {
  return lines.join('\n');
}
