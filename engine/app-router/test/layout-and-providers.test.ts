import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import {
  definesThemeColours,
  extractContextFromApp,
  planGlobalsCss,
  type PlannedFile,
  type ProviderInfo,
} from '../index.js';
import { globalsCssText, type StylesheetFacts } from '../plan-globals-css.js';
import { captureOutputAsync } from '../../../test/support/console-capture.js';

const printedBy = async (action: () => Promise<unknown>) => (await captureOutputAsync(action)).stdout;

const FIXTURES = path.join(import.meta.dirname, 'fixtures');
const EXAMPLE = path.join(import.meta.dirname, '..', '..', '..', 'examples', 'vite-shop');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'app-router-layout-'));
after(() => rmSync(scratch, { recursive: true, force: true }));
let folders = 0;
const newFolder = () => path.join(scratch, `folder-${++folders}`);

function projectWithApp(appText: string): string {
  const project = newFolder();
  mkdirSync(path.join(project, 'src'), { recursive: true });
  writeFileSync(path.join(project, 'src', 'App.tsx'), appText);
  return project;
}

describe('extractContextFromApp', () => {
  test('finds imported providers in import order and prints each', async () => {
    let providers: ProviderInfo[] | undefined;
    const printed = await printedBy(async () => (providers = await extractContextFromApp(EXAMPLE)));
    assert.deepEqual(providers, [
      { name: 'QueryClientProvider', source: '@tanstack/react-query' },
      { name: 'TooltipProvider', source: '@/components/ui/tooltip' },
      { name: 'AuthProvider', source: '@/contexts/AuthContext' },
    ]);
    assert.deepEqual(printed, [
      'Found context provider: QueryClientProvider from @tanstack/react-query',
      'Found context provider: TooltipProvider from @/components/ui/tooltip',
      'Found context provider: AuthProvider from @/contexts/AuthContext',
    ]);
  });

  test('only plain tag names that are imported count', async () => {
    const project = projectWithApp(`
      import { Provider } from 'react-redux';
      import ThemeProvider from '../theme/ThemeProvider';
      import { AuthContext } from './auth';
      import { Toaster } from './components/ui/toaster';
      import * as Ui from './ui';
      const LocalProvider = ({ children }) => children;
      export default function App() {
        return (
          <LocalProvider>
            <AuthContext.Provider value={auth}>
              <Provider store={store}><ThemeProvider><Toaster /><Ui.TooltipProvider /></ThemeProvider></Provider>
            </AuthContext.Provider>
          </LocalProvider>
        );
      }`);
    let providers: ProviderInfo[] | undefined;
    await printedBy(async () => (providers = await extractContextFromApp(project)));
    assert.deepEqual(providers, [
      { name: 'Provider', source: 'react-redux' },
      { name: 'ThemeProvider', source: '@/theme/ThemeProvider' },
    ]);
  });

  test('a project without src/App.tsx gives none; a text the parser rejects fails', async () => {
    assert.equal(await extractContextFromApp(newFolder()), undefined);
    const project = projectWithApp('export default () => <div>;');
    await assert.rejects(extractContextFromApp(project), (error: Error) => {
      assert.ok(error.message.startsWith(`${path.join(project, 'src', 'App.tsx')}: `), error.message);
      return true;
    });
  });
});

describe('planGlobalsCss', () => {
  /** Plans the stylesheet of `target`; gives the printed lines and the planned file. */
  async function plannedIn(target: string): Promise<{ printed: string[]; planned: PlannedFile }> {
    let planned: PlannedFile | undefined;
    const printed = await printedBy(async () => {
      planned = await planGlobalsCss(target);
    });
    assert.equal(planned?.path, 'src/app/globals.css');
    return { printed, planned: planned! };
  }

  const fixedBlock = () =>
    readFileSync(path.join(FIXTURES, 'vite-shop-layout', 'src', 'app', 'globals.css'), 'utf8').split(
      '\n\n/* === Original index.css',
    )[0];

  const cases: Array<{ name: string; files: Record<string, string>; printed: string[]; tail: string }> = [
    { name: 'neither stylesheet', files: {}, printed: [], tail: '' },
    {
      name: 'an empty index.css is announced but adds no section',
      files: { 'index.css': '' },
      printed: ['📄 Found index.css - combining into globals.css'],
      tail: '',
    },
    {
      name: 'App.css only',
      files: { 'App.css': '.a{}' },
      printed: ['📄 Found App.css - combining into globals.css'],
      tail: '\n\n/* === Original App.css === */\n.a{}',
    },
  ];
  for (const { name, files, printed, tail } of cases) {
    test(name, async () => {
      const target = newFolder();
      mkdirSync(path.join(target, 'src'), { recursive: true });
      copyFileSync(path.join(EXAMPLE, 'tailwind.config.ts'), path.join(target, 'tailwind.config.ts'));
      for (const [file, text] of Object.entries(files)) writeFileSync(path.join(target, 'src', file), text);
      const result = await plannedIn(target);
      assert.deepEqual(result.printed, printed);
      assert.equal(result.planned.text, fixedBlock() + tail);
    });
  }

  test('an unreadable stylesheet counts as empty', async () => {
    const target = newFolder();
    mkdirSync(path.join(target, 'src', 'App.css'), { recursive: true });
    copyFileSync(path.join(EXAMPLE, 'tailwind.config.ts'), path.join(target, 'tailwind.config.ts'));
    const result = await plannedIn(target);
    assert.deepEqual(result.printed, []);
    assert.equal(result.planned.text, fixedBlock());
  });
});

describe('globals.css text', () => {
  const TW3: StylesheetFacts = { tailwind: 3, themeColours: false };
  const TW4: StylesheetFacts = { tailwind: 4, themeColours: true };
  const FONT = "@import url('https://fonts.googleapis.com/css2?family=Inter:wght@400;700&display=swap');";
  /** The lines of the body (after the header comment), with the Tailwind 3 theme variables folded into one marker. */
  const bodyLines = (text: string) =>
    text
      .split(' */\n\n')[1]
      .replace(/@layer base \{\n  :root \{[^]*?\n  \}\n\n  \.dark \{[^]*?\n  \}\n\}/, '<theme variables>')
      .replace(/@layer base \{\n  \* \{\n    @apply border-border;\n  \}\n  body \{\n    @apply bg-background text-foreground;\n  \}\n\}/, '<base colours>')
      .split('\n')
      .filter((line) => line !== '');

  const cases: Array<{ name: string; index: string; app: string; facts: StylesheetFacts; body: string[]; imported?: Map<string, string> }> = [
    {
      name: 'Tailwind 3: @import rules first and rebased, the app\'s own directives dropped, no base colours without the theme',
      index: `@tailwind base;\n@tailwind utilities;\nbody { background: url(./bg.png); }\n${FONT}\n`,
      app: `@import './fonts.css';\n.logo { background: url("../public/logo.svg"), url(/abs.png), url(data:x); }`,
      facts: TW3,
      body: [
        FONT,
        "@import '../fonts.css';",
        '@tailwind base;',
        '@tailwind components;',
        '@tailwind utilities;',
        '<theme variables>',
        '/* === Original index.css === */',
        'body { background: url(../bg.png); }',
        '/* === Original App.css === */',
        '.logo { background: url("../../public/logo.svg"), url(/abs.png), url(data:x); }',
      ],
    },
    {
      name: 'base colours with the theme; App.css first when index.css @applies a class only App.css defines',
      index: '.btn-primary { @apply btn bg-primary; }',
      app: '.btn { @apply px-4 py-2; }',
      facts: { tailwind: 3, themeColours: true },
      body: [
        '@tailwind base;',
        '@tailwind components;',
        '@tailwind utilities;',
        '<theme variables>',
        '<base colours>',
        '/* === Original App.css === */',
        '.btn { @apply px-4 py-2; }',
        '/* === Original index.css === */',
        '.btn-primary { @apply btn bg-primary; }',
      ],
    },
    {
      name: 'Tailwind 4: the app\'s import, variant and theme blocks kept, no directives or fixed variables',
      index: `${FONT}\n@import "tailwindcss";\n@config "../tailwind.config.js";\n@custom-variant dark (&:is(.dark *));\n@theme inline {\n  --color-border: var(--border);\n}`,
      app: '',
      facts: TW4,
      body: [
        FONT,
        '@import "tailwindcss";',
        '<base colours>',
        '/* === Original index.css === */',
        '@config "../../tailwind.config.js";',
        '@custom-variant dark (&:is(.dark *));',
        '@theme inline {',
        '  --color-border: var(--border);',
        '}',
      ],
    },
    {
      name: 'Tailwind 3: local stylesheets are inlined, after the importer\'s rules when they @apply its classes',
      index: "@import './styles/tickets.css';\n@import url('./styles/reset.css');\n.panel { @apply rounded; }",
      app: '',
      facts: TW3,
      imported: new Map([
        ['styles/tickets.css', '.ticket-row { @apply panel; background: url(./edge.png); }\n'],
        ['styles/reset.css', 'h1 { margin: 0; }'],
      ]),
      body: [
        '@tailwind base;',
        '@tailwind components;',
        '@tailwind utilities;',
        '<theme variables>',
        '/* === Original index.css === */',
        '/* --- styles/reset.css --- */',
        'h1 { margin: 0; }',
        '.panel { @apply rounded; }',
        '/* --- styles/tickets.css --- */',
        '.ticket-row { @apply panel; background: url(../styles/edge.png); }',
      ],
    },
    {
      name: 'no Tailwind: the stylesheets alone, no directives, theme variables or base colours',
      index: `${FONT}\nh1 { font-size: 2rem; }`,
      app: '.card { margin: 1rem; }',
      facts: { themeColours: true },
      body: [FONT, '/* === Original index.css === */', 'h1 { font-size: 2rem; }', '/* === Original App.css === */', '.card { margin: 1rem; }'],
    },
    {
      name: 'Tailwind 4 without its import in the stylesheets gets one',
      index: 'h1 { font-weight: 700; }',
      app: '',
      facts: { tailwind: 4, themeColours: false },
      body: ['@import "tailwindcss";', '/* === Original index.css === */', 'h1 { font-weight: 700; }'],
    },
  ];
  for (const c of cases) {
    test(c.name, () => assert.deepEqual(bodyLines(globalsCssText(c.index, c.app, c.facts, c.imported)), c.body));
  }

  const themeCases: Array<[string, string, string, boolean]> = [
    ['tailwind.config colour keys', "colors: { border: 'x', background: 'y', 'foreground': 'z' }", '', true],
    ['Tailwind 4 theme variables', '', '@theme { --color-border: a; --color-background: b; --color-foreground: c; }', true],
    ['plain declarations only', 'colors: { foreground: x }', 'a { border: 0; background: red; }', false],
  ];
  for (const [name, config, css, expected] of themeCases) {
    test(`theme colours from ${name}`, () => assert.equal(definesThemeColours(config, css), expected));
  }
});
