import { paint, type Line } from '../../kernel/styled-line.js';
import { safeLog } from '../../kernel/safe-console.js';

/** Prints fixed lines through `write`, each in its colour (plain where the stream has none). */
export function printLines(lines: readonly Line[], write: (text: string) => void = safeLog): void {
  for (const line of lines) write(paint(line));
}
