// What the benchmark scripts share: the repository root, medians and a Markdown table printer.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Exits with a hint when a build product the benchmark runs is missing. */
export function requireBuilt(relative, hint) {
  const file = path.join(root, relative);
  if (!existsSync(file)) {
    console.error(`${relative} is missing: ${hint}`);
    process.exit(1);
  }
  return file;
}

/** Prints `rows` (arrays of cells) under `headers` as a Markdown table; numbers are right-aligned. */
export function printTable(headers, rows) {
  const numeric = headers.map((_, i) => rows.every((row) => typeof row[i] === 'number' || /^[\d.]+×?$/.test(row[i])));
  console.log(`| ${headers.join(' | ')} |`);
  console.log(`|${numeric.map((right) => (right ? '---:' : '---')).join('|')}|`);
  for (const row of rows) console.log(`| ${row.join(' | ')} |`);
  console.log('');
}

/** A ratio against a floor, with the target it is judged by. */
export const ratio = (value, floor, digits = 2) => `${(value / floor).toFixed(digits)}×`;
