import chalk from 'chalk';

/** A terminal colour of the output convention; a line without one prints plain. */
export type LineStyle = 'cyan' | 'gray' | 'blue' | 'green' | 'yellow' | 'red' | 'magenta';

/** One printed line of a fixed text; a text that begins with "\n" is printed after an empty line. */
export interface Line {
  text: string;
  style?: LineStyle;
}

/** The line's text in its colour; colour codes appear only where the output supports them. */
export function paint(line: Line): string {
  return line.style ? chalk[line.style](line.text) : line.text;
}
