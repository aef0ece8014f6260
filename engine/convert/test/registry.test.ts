import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { applySingleTransformation, applyTransformations, TRANSFORMATIONS } from '../registry.js';
import { captureOutput } from '../../../test/support/console-capture.js';

describe('transformation registry', () => {
  test('keeps the order router, env, images, helmet, client, context', () => {
    assert.deepEqual(Object.keys(TRANSFORMATIONS), ['router', 'env', 'images', 'helmet', 'client', 'context']);
  });

  test('an unknown type is the only error that escapes', () => {
    assert.throws(() => applySingleTransformation('', 'routr', 'a.tsx'), {
      message: 'Unknown transformation type: routr. Available: router, env, images, helmet, client, context',
    });
    assert.throws(() => applySingleTransformation('', 'toString', 'a.tsx'), /Unknown transformation type: toString/);
  });

  test('a failing transformation is recorded and the chain goes on with the text as it was', () => {
    const code = "import { useState } from 'react';\nexport const A = () => useState(0);\n";
    const { result: chain } = captureOutput(() => applyTransformations(code, ['router', 'helmet', 'client'], 'A.vue'));
    assert.equal(chain.success, false);
    assert.equal(chain.content, code);
    assert.equal(chain.transformationsApplied, 2);
    assert.equal(chain.changes, false);
    assert.deepEqual(
      chain.results.map((result) => [result.transformationApplied, result.success]),
      [
        ['React Router to Next.js Router', false],
        ['React Helmet to Next.js Head', true],
        ['Add "use client" directive', true],
      ],
    );
  });

  test('each step works on the text the previous step changed; enhanced only where an entry has it', () => {
    const code = "import { Helmet } from 'react-helmet';\nexport const A = () => <Helmet onClick={go} />;\n";
    const { result: chain } = captureOutput(() => applyTransformations(code, ['helmet', 'client', 'context'], 'A.tsx'));
    assert.equal(chain.content, `'use client';\n\nimport Head from "next/head";\nexport const A = () => <Head onClick={go} />;\n`);
    assert.deepEqual(
      chain.results.map((result) => result.success && [result.changes, result.enhanced]),
      [
        [true, false],
        [true, true],
        [false, false],
      ],
    );
    const legacy = captureOutput(() => applySingleTransformation(code, 'client', 'src/components/A.tsx', false)).result;
    assert.equal(legacy.success && legacy.enhanced, false);
  });
});
