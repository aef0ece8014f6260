import assert from 'node:assert/strict';
import { EOL } from 'node:os';
import path from 'node:path';
import { describe, test } from 'node:test';
import { captureOutput } from './console-capture.js';
import { listFixtureCases, type FixtureCase } from './fixture-cases.js';

/** What a case prints on each stream; a stream left out prints nothing. */
export interface PrintedLines {
  stdout?: string[];
  stderr?: string[];
}

export interface CodemodTestOptions<CaseOption> {
  /** The path a case is converted under; `src/components/<case>.<ext>` when this gives none. */
  filePath?: (fixture: FixtureCase) => string | undefined;
  /** The option a case hands the transform after the path (a suffix of its name, say). */
  caseOption?: (fixture: FixtureCase) => CaseOption;
  /**
   * What each case prints. Given, the first run's streams are captured and compared line by line;
   * without it the transform's printing is not looked at.
   */
  printed?: (fixture: FixtureCase, filePath: string) => PrintedLines;
  /** The transform ends its lines with the platform's terminator; the fixtures are written with line feeds. */
  nativeLineEnds?: boolean;
  /** Whether a second run over a case's output changes nothing; every case unless told. */
  idempotent?: boolean | ((fixture: FixtureCase) => boolean);
}

export type Codemod<CaseOption> = (code: string, filePath: string, option: CaseOption) => string;

/**
 * One test per fixture pair of `folder` (`<case>.input.<ext>` → `<case>.output.<ext>`), in a suite
 * named after the folder: the transform must give the expected output, then leave that output as it is.
 */
export function describeCodemod<CaseOption = undefined>(
  folder: string,
  transform: Codemod<CaseOption>,
  options: CodemodTestOptions<CaseOption> = {},
): void {
  const idempotent = options.idempotent ?? true;
  describe(path.basename(folder), () => {
    for (const fixture of listFixtureCases(folder)) {
      test(fixture.name, () => {
        const filePath = options.filePath?.(fixture) ?? `src/components/${fixture.name}.${fixture.extension}`;
        const option = options.caseOption?.(fixture) as CaseOption;
        const run = (code: string) => transform(code, filePath, option);

        let output: string;
        if (options.printed) {
          const { result, stdout, stderr } = captureOutput(() => run(fixture.input));
          const expected = options.printed(fixture, filePath);
          output = result;
          assert.deepEqual(stdout, expected.stdout ?? [], 'standard output');
          assert.deepEqual(stderr, expected.stderr ?? [], 'standard error');
        } else {
          output = run(fixture.input);
        }
        assert.equal(output, options.nativeLineEnds ? fixture.output.replace(/\n/g, EOL) : fixture.output);

        if (typeof idempotent === 'function' ? idempotent(fixture) : idempotent) {
          // The second run's printing is not the case's to check; it is kept off the test's output.
          assert.equal(captureOutput(() => run(output)).result, output, 'a second run changes nothing');
        }
      });
    }
  });
}
