import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { globSync } from 'glob';
import type { Collection, JSCodeshift } from 'jscodeshift';
import { runCodemods, type Codemod, type TreeCodemod } from '../lib/codemod-frame.js';
import { findAll } from '../lib/find-all.js';
import { MIGRATION_CODEMODS } from '../../migration/enhanced/transform-file.js';
import { captureOutput } from '../../../test/support/console-capture.js';

const ROOT = path.join(import.meta.dirname, '..', '..', '..');

// Every codemod fixture input and every source of the example apps: files with one codemod's
// work, and files where several codemods change the same text.
const SOURCES = globSync(['engine/transforms/test/fixtures/*/*.input.{ts,tsx}', 'examples/*/src/**/*.{ts,tsx}'], { cwd: ROOT }).sort();

function chain(codemods: readonly Codemod[], text: string, file: string, stepByStep: boolean) {
  return captureOutput(() => runCodemods(text, file, codemods, { stepByStep }));
}

describe('codemod frame', () => {
  test('one tree through the whole chain gives what a parse and a print per codemod gives', () => {
    for (const source of SOURCES) {
      const text = readFileSync(path.join(ROOT, source), 'utf8');
      const shared = chain(MIGRATION_CODEMODS, text, source, false);
      const separate = chain(MIGRATION_CODEMODS, text, source, true);
      // Step by step the chain goes on after a failure; on one tree it stops there.
      const failedAt = separate.result.steps.findIndex((step) => step.error !== undefined);
      const outline = (steps: typeof shared.result.steps) => steps.map((step) => [step.name, step.changed, step.error === undefined]);
      assert.deepEqual(outline(shared.result.steps), outline(failedAt === -1 ? separate.result.steps : separate.result.steps.slice(0, failedAt + 1)), source);
      if (failedAt !== -1) continue;
      assert.equal(shared.result.text, separate.result.text, source);
      assert.deepEqual([shared.stdout, shared.stderr], [separate.stdout, separate.stderr], source);
    }
  });

  test('a codemod that fails on a tree another one changed gets the printed text parsed afresh', () => {
    const base = {
      kind: 'tree',
      print: { quote: 'single', lineTerminator: '\n' },
      accepts: () => true,
      mustParse: () => true,
      mayApply: () => true,
      printsUnchanged: false,
      fail: (error: unknown) => {
        throw error;
      },
    } as const;
    // Adds a specifier as a builder makes it (no local name), which a scope lookup on the same tree trips over.
    const addSpecifier: TreeCodemod<true> = {
      ...base,
      name: 'add',
      find: () => true,
      mutate(j: JSCodeshift, root: Collection) {
        findAll(root, j.ImportDeclaration).get().node.specifiers.push(j.importSpecifier(j.identifier('b')));
      },
    };
    const renameByScope: TreeCodemod<true> = {
      ...base,
      name: 'rename',
      find: (j: JSCodeshift, root: Collection) => (findAll(root, j.Identifier, { name: 'c' }).get().scope.lookup('a') ? true : undefined),
      mutate(j: JSCodeshift, root: Collection) {
        findAll(root, j.Identifier, { name: 'c' }).forEach((p) => p.replace(j.identifier('d')));
      },
    };
    const text = "import { a } from 'm';\nexport const c = a;\n";
    const shared = runCodemods(text, 'x.ts', [addSpecifier, renameByScope]);
    assert.equal(shared.error, undefined);
    assert.equal(shared.text, "import { a, b } from 'm';\nexport const d = a;\n");
    assert.deepEqual(
      shared.steps.map((step) => step.changed),
      [true, true],
    );
  });
});
