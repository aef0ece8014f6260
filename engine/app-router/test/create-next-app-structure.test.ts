import assert from 'node:assert/strict';
import { existsSync, lstatSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import type { DryRunLogger } from '../../migration/dry-run-logger.js';
import {
  createNextAppStructure,
  createNextAppStructureEnhanced,
  enhancedRouteFolder,
  legacyRouteFolder,
  pageComponentName,
  pageTitle,
  type RouteEntry,
} from '../index.js';
import { readTree } from './read-tree.js';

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
  const folderCases: Array<[string, string, string]> = [
    ['/', '', ''],
    ['/about-us', 'about-us', 'about-us'],
    ['/users/:id', 'users/[id]', 'users/[id]'],
    ['/Users/:userId', 'Users/[userId]', 'users/[userid]'],
    ['/shop/:id2', 'shop/[id2]', 'shop/[id]2'],
    ['/docs/*', 'docs/[...slug]', 'docs/*'],
    ['/*', '[...slug]', '*'],
    ['/a/*/b', 'a/*/b', 'a/*/b'],
    ['/posts/:slug?', 'posts/[slug]?', 'posts/[slug]?'],
    ['settings', 'settings', 'settings'],
  ];
  for (const [routePath, enhanced, legacy] of folderCases) {
    test(`folder of ${routePath}`, () => {
      assert.equal(enhancedRouteFolder(routePath), enhanced);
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

describe('createNextAppStructureEnhanced', () => {
  const routes: RouteEntry[] = [
    { path: '/', component: 'Index', type: 'element' },
    { path: '/about-us', component: 'About', type: 'element' },
    { path: '/users/:id', component: 'UserDetail', type: 'element' },
    { path: '/docs/*', component: 'Docs', type: 'element' },
    { path: '/old-product', component: 'ProductRedirect', type: 'element', isRedirect: true },
    { path: '/orders', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/order-history' },
    { path: '*', component: 'NotFound', type: 'element' },
    { path: '/about-us', component: 'SecondAbout', type: 'element' },
    { path: '', component: 'Landing' },
  ];

  test('writes one page per route and the app-wide files, byte for byte', async () => {
    const target = newTarget();
    await createNextAppStructureEnhanced(target, routes);
    assert.deepEqual(readTree(target), readTree(path.join(FIXTURES, 'enhanced-tree')));
  });

  test('an empty route list still writes the not-found, error and loading files', async () => {
    const target = newTarget();
    await createNextAppStructureEnhanced(target);
    assert.deepEqual(Object.keys(readTree(target)).sort(), [
      'src/app/error.tsx',
      'src/app/loading.tsx',
      'src/app/not-found.tsx',
    ]);
  });

  test('a dry run records every page in order and writes nothing', async () => {
    const target = newTarget();
    const { logger, created } = recordingLogger();
    await createNextAppStructureEnhanced(target, routes, true, logger);
    const app = path.join(target, 'src', 'app');
    assert.deepEqual(created, [
      path.join(app, 'page.tsx'),
      path.join(app, 'about-us', 'page.tsx'),
      path.join(app, 'users', '[id]', 'page.tsx'),
      path.join(app, 'docs', '[...slug]', 'page.tsx'),
      path.join(app, 'old-product', 'page.tsx'),
      path.join(app, 'orders', 'page.tsx'),
      path.join(app, 'not-found.tsx'),
      path.join(app, 'error.tsx'),
      path.join(app, 'loading.tsx'),
    ]);
    assert.equal(existsSync(target), false);
    // Without a recorder a dry run still leaves the disk alone.
    await createNextAppStructureEnhanced(target, routes, true);
    assert.equal(existsSync(target), false);
  });

  test('"/a" and "a" share a folder: the later page replaces the earlier one', async () => {
    const target = newTarget();
    await createNextAppStructureEnhanced(target, [
      { path: '/a', component: 'First' },
      { path: 'a', component: 'Second' },
    ]);
    assert.match(readFileSync(path.join(target, 'src', 'app', 'a', 'page.tsx'), 'utf8'), /import Second from/);
  });

  test('source texts cannot break out of the generated literals', async () => {
    const target = newTarget();
    await createNextAppStructureEnhanced(target, [
      { path: "/don't-panic", component: 'Calm' },
      { path: '/go', component: 'Navigate', isRedirect: true, redirectTo: "/it's\\here" },
      { path: '/odd', component: 'Navigate to="' },
    ]);
    const app = path.join(target, 'src', 'app');
    const read = (...parts: string[]) => readFileSync(path.join(app, ...parts), 'utf8');
    assert.match(read("don't-panic", 'page.tsx'), /^ {2}title: 'Don\\'t Panic',$/m);
    assert.match(read('go', 'page.tsx'), /^ {2}redirect\('\/it\\'s\\\\here'\);$/m);
    assert.match(read('odd', 'page.tsx'), /^import Navigateto from '@\/components\/Navigateto';$/m);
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

  test('enhanced', async () => {
    const target = newTarget();
    await createNextAppStructureEnhanced(path.join(target, 'project'), escaping);
    const pages = Object.keys(readTree(target)).filter((file) => file.endsWith('page.tsx'));
    assert.deepEqual(pages.sort(), expectedPages.map((file) => `project/${file}`));
    const { logger, created } = recordingLogger();
    await createNextAppStructureEnhanced('project', escaping, true, logger);
    assert.deepEqual(created.filter((file) => file.endsWith('page.tsx')), [
      path.join('project', 'src', 'app', 'inside', 'page.tsx'),
      path.join('project', 'src', 'app', 'page.tsx'),
    ]);
  });

  test('legacy', async () => {
    const target = newTarget();
    await createNextAppStructure(path.join(target, 'project'), escaping);
    const pages = Object.keys(readTree(target)).filter((file) => file.endsWith('page.tsx'));
    assert.deepEqual(pages.sort(), expectedPages.map((file) => `project/${file}`));
  });

  test('a link in a page\'s place is replaced, not written through', async () => {
    const target = newTarget();
    const outside = path.join(target, 'outside.tsx');
    const page = path.join(target, 'project', 'src', 'app', 'page.tsx');
    mkdirSync(path.dirname(page), { recursive: true });
    writeFileSync(outside, 'keep');
    symlinkSync(outside, page);
    await createNextAppStructureEnhanced(path.join(target, 'project'), [{ path: '/', component: 'Home' }]);
    assert.equal(readFileSync(outside, 'utf8'), 'keep');
    assert.ok(lstatSync(page).isFile());
    assert.match(readFileSync(page, 'utf8'), /^import Home from '@\/components\/Home';$/m);
  });
});
