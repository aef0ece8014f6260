import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import {
  addUseClientIfNeededEnhanced,
  shouldRemainServerComponent,
  smartAddUseClient,
} from '../add-use-client-if-needed-enhanced.js';
import { captureOutput } from '../../../test/support/console-capture.js';

/** The reason each case prints on standard output; cases not listed print nothing there. */
const REASONS: Record<string, string> = {
  'use-state': 'React hooks',
  'line-comments-head': 'React hooks detected',
  'block-comment-head': 'React hooks',
  'custom-hook': 'React hooks detected',
  'other-event-attribute': 'Event handlers detected',
  'browser-library': 'Browser library imports detected',
  'location-word': 'Browser APIs',
  'crlf-with-directive': 'React hooks',
  'type-assertion': 'React hooks',
  'create-context': 'React context',
  'javascript-file': 'React hooks',
};

const SYNTAX_ERROR = '❌ Error adding use client directive to src/components/syntax-error.tsx: Unterminated JSX contents. (4:14)';

describeCodemod(path.join(import.meta.dirname, 'fixtures/add-use-client-if-needed-enhanced'), addUseClientIfNeededEnhanced, {
  printed: (fixture, filePath) => {
    const reason = REASONS[fixture.name];
    return {
      stdout: reason ? [`🔧 Adding "use client" to ${filePath}: ${reason}`] : [],
      stderr: fixture.name === 'syntax-error' ? [SYNTAX_ERROR] : [],
    };
  },
});

describe('server components', () => {
  const serverTexts = [
    'export default async function Page() { return <main />; }',
    'export async function load() {}',
    'async function Page() { const data = await get(); return <main />; }',
    'const token = cookies().get("token");',
    'const agent = headers().get("user-agent");',
    'if (!item) notFound();',
    'redirect();',
    'export const generateMetadata = () => ({ title: "Shop" });',
    'export function generateStaticParams() { return []; }',
  ];
  test('each server pattern keeps a text on the server', () => {
    for (const text of serverTexts) assert.equal(shouldRemainServerComponent(text, 'page.tsx'), true, text);
    assert.equal(shouldRemainServerComponent('export function Card() { return <div />; }', 'page.tsx'), false);
    assert.equal(shouldRemainServerComponent('redirect("/login");', 'page.tsx'), false);
  });

  test('smartAddUseClient keeps a server text even when it reads browser APIs', () => {
    const code = 'export default async function Page() {\n  return <p>{window.name}</p>;\n}\n';
    const { result, stdout } = captureOutput(() => smartAddUseClient(code, 'src/app/page.tsx'));
    assert.equal(result, code);
    assert.deepEqual(stdout, ['🖥️ Keeping src/app/page.tsx as server component']);
  });

  test('smartAddUseClient hands any other text to the enhanced adder', () => {
    const code = 'export const Clock = () => <p>{new Date().toString()}</p>;\nuseEffect(() => {});\n';
    const { result, stdout } = captureOutput(() => smartAddUseClient(code, 'src/components/Clock.tsx'));
    assert.equal(result, `'use client';\n\n${code}`);
    assert.deepEqual(stdout, ['🔧 Adding "use client" to src/components/Clock.tsx: React hooks']);
  });
});
