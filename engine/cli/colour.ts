import { stripVTControlCharacters } from 'node:util';
import chalk, { chalkStderr } from 'chalk';

/**
 * Colour follows each stream's terminal. NO_COLOR turns it off unless colour is forced. Lines are
 * coloured for standard output, so when standard error cannot show colour (redirected to a file
 * while standard output is a terminal) its text is written plain.
 */
export function configureColour(): void {
  if (process.env.NO_COLOR && process.env.FORCE_COLOR === undefined) chalk.level = 0;
  if (chalk.level > 0 && chalkStderr.level === 0) writePlainText(process.stderr);
}

function writePlainText(stream: NodeJS.WriteStream): void {
  const write = stream.write.bind(stream) as (chunk: unknown, ...rest: unknown[]) => boolean;
  stream.write = ((chunk: unknown, ...rest: unknown[]) =>
    write(typeof chunk === 'string' ? stripVTControlCharacters(chunk) : chunk, ...rest)) as typeof stream.write;
}
