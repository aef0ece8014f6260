import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

export interface FixtureCase {
  /** The case name: the file name before ".input". */
  name: string;
  /** The extension shared by both files, without the dot ("tsx", "ts"). */
  extension: string;
  inputPath: string;
  outputPath: string;
  input: string;
  output: string;
}

/**
 * Reads the fixture pairs `<case>.input.<ext>` / `<case>.output.<ext>` of one folder, sorted by name.
 * Adding a case means adding two files.
 */
export function listFixtureCases(folder: string): FixtureCase[] {
  const cases: FixtureCase[] = [];
  for (const file of readdirSync(folder).sort()) {
    const match = /^(.+)\.input\.([a-z]+)$/.exec(file);
    if (!match) continue;
    const [, name, extension] = match;
    const inputPath = path.join(folder, file);
    const outputPath = path.join(folder, `${name}.output.${extension}`);
    cases.push({
      name,
      extension,
      inputPath,
      outputPath,
      input: readFileSync(inputPath, 'utf8'),
      output: readFileSync(outputPath, 'utf8'),
    });
  }
  if (cases.length === 0) throw new Error(`no fixture cases in ${folder}`);
  return cases;
}
