import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { convertStaticImageImports } from '../static-image-imports.js';
import { convertViteEnvVariables } from '../vite-env-variables.js';

// Codemods that print nothing: each fixture pair is checked for its output and for a second run that changes nothing.
const CODEMODS: Array<[folder: string, transform: (code: string, filePath: string) => string]> = [
  ['static-image-imports', convertStaticImageImports],
  ['vite-env-variables', convertViteEnvVariables],
];

for (const [folder, transform] of CODEMODS) {
  describe(folder, () => {
    for (const fixture of listFixtureCases(path.join(import.meta.dirname, 'fixtures', folder))) {
      test(fixture.name, () => {
        const filePath = `src/components/${fixture.name}.${fixture.extension}`;
        const output = transform(fixture.input, filePath);
        assert.equal(output, fixture.output);
        assert.equal(transform(output, filePath), output, 'a second run changes nothing');
      });
    }
  });
}
