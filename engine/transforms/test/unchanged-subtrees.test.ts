import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { globSync } from 'glob';
import jscodeshift, { type Collection, type JSCodeshift } from 'jscodeshift';
import { helmetCodemod, routerEnhancedCodemod, staticImageImportsCodemod, viteEnvCodemod } from '../index.js';
import type { CodemodFile, TreeCodemod } from '../lib/codemod-frame.js';
import { fileExtension } from '../lib/file-extension.js';
import { findAll } from '../lib/find-all.js';
import { parserForExtension } from '../lib/parser-for-extension.js';
import { printModule } from '../lib/print-module.js';
import { captureOutput } from '../../../test/support/console-capture.js';

const ROOT = path.join(import.meta.dirname, '..', '..', '..');
const SOURCES = globSync(['engine/transforms/test/fixtures/*/*.input.{ts,tsx}', 'examples/*/src/**/*.{ts,tsx}'], { cwd: ROOT }).sort();
const CODEMODS: TreeCodemod[] = [routerEnhancedCodemod, helmetCodemod, viteEnvCodemod, staticImageImportsCodemod];

/** The tree printed as `printModule` prints it (unchanged parts shared) and as the printer alone prints it. */
function bothPrints(root: Collection, untouched?: ReadonlySet<object>): [string, string] {
  const shared = printModule(root, { quote: 'single' }, untouched);
  // printModule's own touch-up of the directives stays on the tree, so the plain print sees it too.
  return [shared, root.toSource({ quote: 'single' })];
}

/** `mutate` may name top-level statements it left as parsed, which the shared print then takes unread. */
function changed(text: string, file: string, mutate: (j: JSCodeshift, root: Collection) => ReadonlySet<object> | void): [string, string] {
  const j = parserForExtension(fileExtension(file) as 'ts' | 'tsx');
  const root = j(text);
  const untouched = mutate(j, root);
  return bothPrints(root, untouched ?? undefined);
}

describe('printing with unchanged subtrees shared', () => {
  test("each codemod's change prints as the printer alone prints it, on every fixture and example source (with the statements it left untouched taken unread)", () => {
    let printed = 0;
    for (const source of SOURCES) {
      const text = readFileSync(path.join(ROOT, source), 'utf8');
      const file: CodemodFile = { path: source, extension: fileExtension(source) };
      for (const codemod of CODEMODS) {
        if (!codemod.accepts(file) || !codemod.mayApply(text)) continue;
        captureOutput(() => {
          let prints: [string, string] | undefined;
          try {
            prints = changed(text, source, (j, root) => {
              const found = codemod.find(j, root, file, text);
              if (found === undefined || codemod.mutate(j, root, found, file) === false) throw new Error('nothing to change');
              return codemod.untouched?.(found);
            });
          } catch {
            return;
          }
          assert.equal(prints[0], prints[1], `${codemod.name} on ${source}`);
          printed += 1;
        });
      }
    }
    assert.ok(printed > 20, `only ${printed} changed files were printed`);
  });

  // Changes whose print depends on what the printer does around unchanged parts.
  const CASES: Array<{ name: string; text: string; mutate: (j: JSCodeshift, root: Collection) => void }> = [
    {
      // The printer prints a returned multi-line element again without its parentheses and compares that.
      name: 'a change inside a returned, parenthesised element',
      text: 'export function A() {\n  return (\n    <p>\n      Some text <b title="x">bold</b>\n    </p>\n  );\n}\n',
      mutate: (j, root) => findAll(root, j.JSXAttribute).forEach((p) => (p.node.name = j.jsxIdentifier('aria-label'))),
    },
    {
      name: 'an unchanged returned element moved into a new return statement',
      text: 'export function A() {\n  if (x) {\n    return (\n      <p>\n        Some text\n      </p>\n    );\n  }\n}\n',
      mutate: (j, root) => findAll(root, j.ReturnStatement).forEach((p) => p.replace(j.returnStatement(p.node.argument))),
    },
    {
      // `c + d` keeps its text but now needs parentheses it never had.
      name: 'an unchanged expression moved where it needs parentheses',
      text: 'const v = c + d;\nconst w = 1;\n',
      mutate: (j, root) =>
        findAll(root, j.VariableDeclarator, { id: { name: 'v' } }).forEach((p) => (p.node.init = j.memberExpression(p.node.init as any, j.identifier('size')))),
    },
    {
      // `b * c` stays in place but needs parentheses below `**`.
      name: 'an unchanged expression in place whose parent now asks for parentheses',
      text: 'const v = a + b * c;\n',
      mutate: (j, root) => findAll(root, j.BinaryExpression, { operator: '+' }).forEach((p) => (p.node.operator = '**')),
    },
    {
      name: 'statements added and removed around unchanged ones, with comments',
      text: "'use client';\n// head\nimport a from 'a';\n\n/** doc */\nexport function f() {\n  return a;\n}\n\nconst gone = 1; // trailing\n",
      mutate: (j, root) => {
        findAll(root, j.VariableDeclaration).forEach((p) => p.prune());
        root.get().node.program.body.unshift(j.importDeclaration([], j.stringLiteral('b')));
      },
    },
    {
      name: 'a node that appears twice',
      text: 'const a = { k: [1, 2] };\n',
      mutate: (j, root) =>
        findAll(root, j.VariableDeclaration).forEach((p) => {
          const declarator = p.node.declarations[0] as any;
          p.node.declarations.push(j.variableDeclarator(j.identifier('b'), declarator.init));
        }),
    },
  ];

  for (const { name, text, mutate } of CASES) {
    test(name, () => {
      const [shared, plain] = changed(text, 'case.tsx', (j, root) => void mutate(j, root));
      assert.equal(shared, plain);
      assert.notEqual(shared, text);
    });
  }

  test('the tree is left as it was: a second print after another change still sees every change', () => {
    const j = jscodeshift.withParser('tsx');
    const root = j('export const a = 1;\nexport const b = <i>x</i>;\n');
    findAll(root, j.NumericLiteral).forEach((p) => (p.node.value = 2));
    const first = printModule(root);
    findAll(root, j.JSXIdentifier).forEach((p) => (p.node.name = 'em'));
    assert.equal(first, 'export const a = 2;\nexport const b = <i>x</i>;\n');
    assert.equal(printModule(root), 'export const a = 2;\nexport const b = <em>x</em>;\n');
  });
});
