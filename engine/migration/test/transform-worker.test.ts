import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { globSync } from 'glob';
import { ENGINE_SCRIPT, REPO_ROOT } from '../../../test/support/engine.js';
import { transformSource, type FileOutcome } from '../enhanced/transform-file.js';
import { TransformPool } from '../enhanced/transform-worker.js';

// Every example source and codemod fixture input, a file that does not parse among them.
const SOURCES = globSync(['examples/*/src/**/*.{ts,tsx}', 'engine/transforms/test/fixtures/*/*.input.{ts,tsx}'], { cwd: REPO_ROOT }).sort();

// Error ids are drawn afresh for every failure.
const sameIds = (outcome: FileOutcome) => JSON.parse(JSON.stringify(outcome).replace(/\b[0-9a-f]{32}\b/g, '<id>'));

describe('transform workers', () => {
  test('give every source the outcome the main thread gives, in the bundled engine', async () => {
    const pool = new TransformPool(2, ENGINE_SCRIPT);
    try {
      const texts = SOURCES.map((source) => readFileSync(path.join(REPO_ROOT, source), 'utf8'));
      const outcomes = await Promise.all(SOURCES.map((source, index) => pool.transform(texts[index], source)));
      SOURCES.forEach((source, index) => {
        assert.deepEqual(sameIds(outcomes[index]), sameIds(transformSource(texts[index], source)), source);
      });
      assert.ok(outcomes.some((outcome) => outcome.failure !== undefined), 'a failing source is among them');
    } finally {
      await pool.close();
    }
  });
});
