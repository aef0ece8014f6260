import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import { convertHelmetCode } from '../convert-helmet-code.js';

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

describeCodemod(path.join(import.meta.dirname, 'fixtures/convert-helmet-code'), (code) => convertHelmetCode(code), {
  printed: (fixture) => PRINTED[fixture.name] ?? {},
  // The printer ends every line with the platform's own line terminator.
  nativeLineEnds: true,
  // The hook note is added on every run, as each matching declaration gets one.
  idempotent: (fixture) => fixture.name !== 'head-hook',
});
