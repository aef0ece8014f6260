import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { addUseClientIfNeeded } from '../add-use-client-if-needed.js';
import { captureOutput } from '../../../test/support/console-capture.js';

const CASES = listFixtureCases(path.join(import.meta.dirname, 'fixtures/add-use-client-if-needed'));

/** The path each case is converted under; the others sit in src/components. */
const PATHS: Record<string, string> = {
  'hooks-file': 'src/hooks/useAuth.ts',
  'layout-lowercase': 'src/components/layout.tsx',
  'layout-capitalised': 'src/components/Layout.tsx',
  'outside-client-folders': 'src/lib/search.ts',
  'backslash-path': 'src\\components\\Button.tsx',
  'provider-by-name': 'src/state/CartProvider.tsx',
  'client-package': 'src/lib/notify.ts',
};

describe('addUseClientIfNeeded', () => {
  for (const fixture of CASES) {
    test(fixture.name, () => {
      const filePath = PATHS[fixture.name] ?? `src/components/${fixture.name}.${fixture.extension}`;
      const { result, stdout, stderr } = captureOutput(() => addUseClientIfNeeded(fixture.input, filePath));
      assert.equal(result, fixture.output);
      assert.deepEqual([...stdout, ...stderr], [], 'the legacy adder prints nothing');
      assert.equal(addUseClientIfNeeded(result, filePath), result, 'a second run changes nothing');
    });
  }
});
