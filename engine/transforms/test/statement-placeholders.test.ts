import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { globSync } from 'glob';
import { routerEnhancedCodemod } from '../index.js';
import { bareParse } from '../lib/bare-parse.js';
import { runCodemods } from '../lib/codemod-frame.js';
import { fileExtension } from '../lib/file-extension.js';
import { parserForExtension } from '../lib/parser-for-extension.js';
import { placeholdersParsed, withPlaceholders, withStatementsBack, type Placeholders } from '../lib/statement-placeholders.js';
import { MIGRATION_CODEMODS } from '../../migration/enhanced/transform-file.js';
import { captureOutput } from '../../../test/support/console-capture.js';

const ROOT = path.join(import.meta.dirname, '..', '..', '..');
const SOURCES = globSync(['engine/transforms/test/fixtures/*/*.input.{ts,tsx}', 'examples/*/src/**/*.{ts,tsx}'], { cwd: ROOT }).sort();

/** Every top-level statement of `text` but the first, as placeholders where they can be. */
function allPlaceholders(text: string): Placeholders | undefined {
  const body = (bareParse('ts', text) as any).program.body;
  return withPlaceholders(text, body, new Set(body.slice(1)));
}

function parsedAsPlaced(placeholders: Placeholders): boolean {
  return placeholdersParsed((bareParse('ts', placeholders.text) as any).program.body, placeholders);
}

describe('statements standing as placeholders', () => {
  test('the migration chain gives the same text and lines with the router statements apart as placeholders as without', () => {
    let placed = 0;
    for (const source of SOURCES) {
      const text = readFileSync(path.join(ROOT, source), 'utf8');
      const run = (placeholders: 'always' | 'never') => {
        const { result, stdout, stderr } = captureOutput(() => runCodemods(text, source, MIGRATION_CODEMODS, { placeholders }));
        // A failure's report id is new on every run.
        const seen = [result.steps.map((step) => [step.name, step.changed, String(step.error)]), stdout, stderr];
        return { text: result.text, seen: JSON.parse(JSON.stringify(seen).replace(/Error ID: [0-9a-f]{32}/g, 'Error ID: …')) };
      };
      const [always, never] = [run('always'), run('never')];
      assert.equal(always.text, never.text, source);
      assert.deepEqual(always.seen, never.seen, source);
      try {
        const extension = fileExtension(source) as 'ts' | 'tsx';
        const j = parserForExtension(extension);
        const root = j(bareParse(extension, text));
        if (withPlaceholders(text, root.get().node.program.body, routerEnhancedCodemod.apart!.statements(j, root, text))) placed += 1;
      } catch {
        // A source that does not parse has no statements apart.
      }
    }
    assert.ok(placed >= 10, `only ${placed} sources had statements apart`);
  });

  test('a placeholder keeps its statement’s size, lines and indentation, and means nothing inside', () => {
    const text = 'const a = 1;\nfunction f() {\n\treturn `x ${a} \\` y`;\n}\nconst b = 2;\n';
    const placeholders = allPlaceholders(text)!;
    assert.equal(placeholders.text, 'const a = 1;\n_v`ction f() {\n\treturn xx x{a} xx yx;\n`\nconst b = 2;\n');
    assert.equal(placeholders.text.length, text.length);
    assert.ok(parsedAsPlaced(placeholders));
  });

  test('a statement is no placeholder where it shares a line, is short, or does not start its line', () => {
    const cases = [
      'const a = 1;\nconst first = "long enough to stand"; const second = 2;\n',
      'const a = 1;\nconst b = 2;\n',
      'const a = 1; if (a) {\n  console.log("a long enough statement");\n}\n',
    ];
    for (const text of cases) assert.equal(allPlaceholders(text), undefined, text);
  });

  test('placeholders the parser reads otherwise than as statements of their own are refused', () => {
    const follow = (next: string) => `const a = 1;\nfunction f() {\n  return 'long enough';\n}\n${next}\n`;
    // Without a semicolon after it, a line opening with these continues the placeholder's expression.
    for (const next of ['(a)', '[a].forEach(console.log)', '`tail`']) {
      assert.equal(parsedAsPlaced(allPlaceholders(follow(next))!), false, next);
    }
    assert.equal(parsedAsPlaced(allPlaceholders(follow('a;'))!), true);
  });

  test('the tag is one the source does not hold, and statements go back only when each placeholder came through once, in order', () => {
    const text = 'const a = 1;\nconst b = _v`x` + "long enough";\nconst c = "also long enough here";\n';
    const placeholders = allPlaceholders(text)!;
    assert.equal(placeholders.opening, '_vv`');
    const [first, second] = placeholders.placed.map((entry) => entry.placeholder);
    const printed = (body: string) => `import x from 'x';\n${body}`;
    assert.equal(withStatementsBack(printed(`const a = 2;\n${first}\n${second}\n`), placeholders), `import x from 'x';\nconst a = 2;\n${text.slice(13)}`);
    for (const body of [`${first}\n`, `${second}\n${first}\n`, `${first}\n${second}\n${second}\n`]) {
      assert.equal(withStatementsBack(printed(body), placeholders), undefined, body);
    }
  });
});
