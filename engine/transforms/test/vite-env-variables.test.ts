import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { listFixtureCases } from '../../../test/support/fixture-cases.js';
import { convertViteEnvVariables } from '../vite-env-variables.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures', 'vite-env-variables');

describe('convertViteEnvVariables', () => {
  for (const fixture of listFixtureCases(FIXTURES)) {
    test(fixture.name, () => {
      const filePath = `src/components/${fixture.name}.${fixture.extension}`;
      const output = convertViteEnvVariables(fixture.input, filePath);
      assert.equal(output, fixture.output);
      assert.equal(convertViteEnvVariables(output, filePath), output, 'a second run changes nothing');
    });
  }
});
