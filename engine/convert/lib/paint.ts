import chalk from 'chalk';
import type { Line } from '../texts.js';

/** The line's text in its colour; colour codes appear only where the stream supports them. */
export function paint(line: Line): string {
  return line.style ? chalk[line.style](line.text) : line.text;
}
