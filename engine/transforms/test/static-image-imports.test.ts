import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { convertStaticImageImports } from '../static-image-imports.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures', 'static-image-imports');

describe('convertStaticImageImports', () => {
  for (const fixture of listFixtureCases(FIXTURES)) {
    test(fixture.name, () => {
      const filePath = `src/components/${fixture.name}.${fixture.extension}`;
      const output = convertStaticImageImports(fixture.input, filePath);
      assert.equal(output, fixture.output);
      assert.equal(convertStaticImageImports(output, filePath), output, 'a second run changes nothing');
    });
  }
});
