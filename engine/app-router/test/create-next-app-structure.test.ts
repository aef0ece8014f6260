import assert from 'node:assert/strict';
import { existsSync, lstatSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import type { DryRunLogger } from '../../migration/dry-run-logger.js';
import {
  createNextAppStructure,
  legacyRouteFolder,
  pageComponentName,
  pageTitle,
  type RouteEntry,
} from '../index.js';
import { readTree } from '../../../test/support/tree.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'app-router-pages-'));
after(() => rmSync(scratch, { recursive: true, force: true }));
let folders = 0;
const newTarget = () => path.join(scratch, `target-${++folders}`);

/** A recorder that keeps the created paths and prints nothing. */
function recordingLogger(): { logger: DryRunLogger; created: string[] } {
  const created: string[] = [];
  const logger = { logCreate: (file: string) => void created.push(file) } as unknown as DryRunLogger;
  return { logger, created };
}

describe('page folders, titles and component names', () => {
  const folderCases: Array<[string, string]> = [
    ['/', ''],
    ['/about-us', 'about-us'],
    ['/users/:id', 'users/[id]'],
    ['/Users/:userId', 'users/[userid]'],
    ['/shop/:id2', 'shop/[id]2'],
    ['/docs/*', 'docs/*'],
    ['/*', '*'],
    ['/a/*/b', 'a/*/b'],
    ['/posts/:slug?', 'posts/[slug]?'],
    ['settings', 'settings'],
  ];
  for (const [routePath, legacy] of folderCases) {
    test(`folder of ${routePath}`, () => {
      assert.equal(legacyRouteFolder(routePath), legacy);
    });
  }

  const titleCases: Array<[string, string]> = [
    ['', 'Home'],
    ['/', 'Home'],
    ['/about-us', 'About Us'],
    ['/users/:id', 'Users'],
    ['/blog/:slug/comments', 'Blog - Comments'],
    ['/docs/*', 'Docs'],
    ['/*', '*'],
    ['dashboard', 'Dashboard'],
    ['/order-history/iOS', 'Order History - IOS'],
  ];
  test('page titles', () => {
    for (const [routePath, title] of titleCases) assert.equal(pageTitle(routePath), title, routePath);
  });

  const componentCases: Array<[string, string]> = [
    ['Home', 'Home'],
    ['', 'Page'],
    ['  About ', 'About'],
    ['Navigate to="', 'Navigateto'],
    ['Layouts.Main', 'LayoutsMain'],
    ["lazy(() => import('./pages/Home'))", 'lazyimportpagesHome'],
    ['404Page', 'Page'],
    ['2fa-Setup', 'faSetup'],
    ['$store_1', '$store_1'],
    ['Café', 'Café'],
    ['"/>{}', 'Page'],
    ['default', 'Page'],
    ['eval', 'Page'],
  ];
  test('component names become identifiers', () => {
    for (const [component, name] of componentCases) assert.equal(pageComponentName(component), name, component);
  });
});

describe('createNextAppStructure (legacy)', () => {
  test('writes bare re-exports, lower-cased folders and per-route loading and error files', async () => {
    const target = newTarget();
    await createNextAppStructure(target, [
      { path: '', component: 'MainLayout' },
      { path: '/', component: 'Index' },
      { path: '/Users/:userId', component: 'UserDetail' },
      { path: '*', component: 'NotFound' },
      { path: '/about', component: 'About' },
      { path: '/about', component: 'AboutV2' },
    ]);
    assert.deepEqual(readTree(target), readTree(path.join(FIXTURES, 'legacy-tree')));
  });

  test('an empty route list writes only the not-found component and page', async () => {
    const target = newTarget();
    await createNextAppStructure(target, []);
    assert.deepEqual(Object.keys(readTree(target)).sort(), ['src/app/not-found.tsx', 'src/components/NotFound.tsx']);
  });

  test('when src/app cannot be made, the project\'s NotFound component is left alone', async () => {
    const target = newTarget();
    mkdirSync(path.join(target, 'src', 'components'), { recursive: true });
    writeFileSync(path.join(target, 'src', 'app'), '');
    writeFileSync(path.join(target, 'src', 'components', 'NotFound.tsx'), 'converted');
    await assert.rejects(createNextAppStructure(target, []));
    assert.equal(readFileSync(path.join(target, 'src', 'components', 'NotFound.tsx'), 'utf8'), 'converted');
  });

  test('an empty component still gives a page that binds a name', async () => {
    const target = newTarget();
    await createNextAppStructure(target, [{ path: '/late', component: '' }]);
    const page = readFileSync(path.join(target, 'src', 'app', 'late', 'page.tsx'), 'utf8');
    assert.equal(page, "\n      import Page from '@/components/Page';\n      export default Page;");
  });
});

describe('no generated file leaves src/app', () => {
  const escaping: RouteEntry[] = [
    { path: '/../../outside', component: 'Escape' },
    { path: '..', component: 'Parent' },
    { path: '/a/../../../b', component: 'Deeper' },
    { path: '/../app/inside', component: 'BackIn' },
    { path: '/x/..', component: 'Same' },
  ];
  const expectedPages = ['src/app/inside/page.tsx', 'src/app/page.tsx'];

  test('legacy', async () => {
    const target = newTarget();
    await createNextAppStructure(path.join(target, 'project'), escaping);
    const pages = Object.keys(readTree(target)).filter((file) => file.endsWith('page.tsx'));
    assert.deepEqual(pages.sort(), expectedPages.map((file) => `project/${file}`));
  });
});
