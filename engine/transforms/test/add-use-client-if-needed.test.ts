import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import { addUseClientIfNeeded } from '../add-use-client-if-needed.js';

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

// The legacy adder prints nothing.
describeCodemod(path.join(import.meta.dirname, 'fixtures/add-use-client-if-needed'), addUseClientIfNeeded, {
  filePath: (fixture) => PATHS[fixture.name],
  printed: () => ({}),
});
