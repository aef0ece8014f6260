import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { EOL } from 'node:os';
import path from 'node:path';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { convertHelmetCode } from '../convert-helmet-code.js';
import { captureOutput } from '../../../test/support/console-capture.js';

const CASES = listFixtureCases(path.join(import.meta.dirname, 'fixtures/convert-helmet-code'));

const PROVIDER_WARNING = '⚠️  Removing HelmetProvider - Next.js handles head content without providers';
const FAILURE_WARNINGS = [
  'Warning: Failed to convert React Helmet code. Returning original code to prevent data loss. Error ID: {eventId}',
  'Common causes:\n- Complex Helmet configurations\n- Dynamic meta tags with complex logic\n- Nested Helmet components\nConsider manually reviewing and updating the head management code.',
];

/** What each case prints; cases not listed print nothing. */
const PRINTED: Record<string, { stdout?: string[]; stderr?: string[] }> = {
  'async-provider': { stdout: [PROVIDER_WARNING] },
  'provider-siblings': { stdout: [PROVIDER_WARNING] },
  // The childless provider goes silently; only the one with children warns.
  'provider-among-children': { stdout: [PROVIDER_WARNING] },
  'syntax-error': { stderr: FAILURE_WARNINGS },
};

// The hook note is added on every run, as each matching declaration gets one.
const NOT_IDEMPOTENT = new Set(['head-hook']);

describe('convertHelmetCode', () => {
  for (const fixture of CASES) {
    test(fixture.name, () => {
      const { result, stdout, stderr } = captureOutput(() => convertHelmetCode(fixture.input));
      // The printer ends every line with the platform's own line terminator.
      assert.equal(result, fixture.output.replace(/\n/g, EOL));
      const printed = PRINTED[fixture.name] ?? {};
      assert.deepEqual(stdout, printed.stdout ?? []);
      assert.deepEqual(stderr, printed.stderr ?? []);
      if (!NOT_IDEMPOTENT.has(fixture.name)) {
        assert.equal(captureOutput(() => convertHelmetCode(result)).result, result, 'a second run changes nothing');
      }
    });
  }
});
