import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, mock, test } from 'node:test';
import type { DryRunLogger } from '../../migration/dry-run-logger.js';
import {
  createEnhancedGlobalsCss,
  extractContextFromApp,
  type ProviderInfo,
} from '../index.js';
import { readTree } from './read-tree.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures');
const EXAMPLE = path.join(import.meta.dirname, '..', '..', '..', 'examples', 'vite-shop');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'app-router-layout-'));
after(() => rmSync(scratch, { recursive: true, force: true }));
let folders = 0;
const newFolder = () => path.join(scratch, `folder-${++folders}`);

/** Runs `action` with console.log captured; gives the printed lines. */
async function printedBy(action: () => Promise<unknown>): Promise<string[]> {
  const log = mock.method(console, 'log', () => {});
  try {
    await action();
    return log.mock.calls.map((call) => call.arguments.join(' '));
  } finally {
    log.mock.restore();
  }
}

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

describe('createEnhancedGlobalsCss', () => {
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
      for (const [file, text] of Object.entries(files)) writeFileSync(path.join(target, 'src', file), text);
      assert.deepEqual(await printedBy(() => createEnhancedGlobalsCss(target)), printed);
      assert.equal(readFileSync(path.join(target, 'src', 'app', 'globals.css'), 'utf8'), fixedBlock() + tail);
    });
  }

  test('an unreadable stylesheet counts as empty', async () => {
    const target = newFolder();
    mkdirSync(path.join(target, 'src', 'App.css'), { recursive: true });
    assert.deepEqual(await printedBy(() => createEnhancedGlobalsCss(target)), []);
    assert.equal(readFileSync(path.join(target, 'src', 'app', 'globals.css'), 'utf8'), fixedBlock());
  });
});
