import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { ERROR_PAGE_LINES, rootLayoutLines } from '../../app-router/templates.js';
import { joinLines } from '../../kernel/join-lines.js';
import { bareParse } from '../lib/bare-parse.js';
import { javaScriptText } from '../lib/erase-types.js';
import { ROUTER_COMPAT_MODULE } from '../templates.js';

describe('javaScriptText', () => {
  test('cuts out each kind of type and leaves every other character where it was', () => {
    const cases: Array<[string, string, string]> = [
      ['annotations and a return type', 'function f(a: string, b?: number): void {}\n', 'function f(a, b) {}\n'],
      ['a props pattern over lines', 'export default function L({\n  children,\n}: {\n  children: React.ReactNode;\n}) {}\n', 'export default function L({\n  children,\n}) {}\n'],
      ['a type-only import', "import type { Metadata } from 'next';\n\nexport const a = 1;\n", 'export const a = 1;\n'],
      ['type specifiers among values', "import { a, type B, type C, d, type E } from 'x';\n", "import { a, d } from 'x';\n"],
      ['only type specifiers', "import { type B } from 'x';\nconst y = 1;\n", 'const y = 1;\n'],
      ['a documented alias and interface', 'const a = 1;\n\n/** What B is. */\ntype B = string;\n\ninterface C { d: B }\n\nexport const e = a;\n', 'const a = 1;\n\nexport const e = a;\n'],
      ['a section comment stays', '// About what follows.\n\ntype B = string;\nconst a = 1;\n', '// About what follows.\n\nconst a = 1;\n'],
      ['exported types', 'export type A = string;\nexport interface B {}\nexport { type A as C };\nexport const d = 1;\n', 'export const d = 1;\n'],
      ['as, satisfies, non-null', 'const a = (b as any)!.c satisfies D;\n', 'const a = (b).c;\n'],
      ['type arguments in calls and JSX', 'const [a] = useState<string>("");\nconst el = <List<Item> items={a} />;\n', 'const [a] = useState("");\nconst el = <List items={a} />;\n'],
      ['a typed constant', 'export const metadata: Metadata = { title: "a" };\n', 'export const metadata = { title: "a" };\n'],
      ['nothing to cut', "'use client';\n\nexport const a = <b />;\n", "'use client';\n\nexport const a = <b />;\n"],
    ];
    for (const [name, typeScript, javaScript] of cases) assert.equal(javaScriptText(typeScript), javaScript, name);
  });

  test("the generated modules' JavaScript forms parse as JavaScript", () => {
    const modules = {
      'router-compat': ROUTER_COMPAT_MODULE,
      error: joinLines(ERROR_PAGE_LINES),
      'root layout': joinLines(rootLayoutLines({ withProviders: true, metadata: [], viewport: ["  themeColor: '#fff',"], headLinks: [], scripts: [] })),
    };
    for (const [name, text] of Object.entries(modules)) {
      assert.throws(() => bareParse('jsx', text), SyntaxError, `${name} holds types to cut`);
      const javaScript = javaScriptText(text);
      assert.doesNotThrow(() => bareParse('jsx', javaScript), `${name}:\n${javaScript}`);
    }
  });
});
