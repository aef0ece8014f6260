import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { pageComponentName, pageTitle, type RouteEntry } from '../../app-router/index.js';
import { legacyRouteFolder, planLegacyRoutes, type LegacyRouteTree } from '../legacy/plan-legacy-routes.js';
import { readTree } from '../../../test/support/tree.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures');

/** The planned files as relative path → text; a path planned twice keeps its last text, as when written in order. */
function plannedTree(tree: LegacyRouteTree): Record<string, string> {
  return Object.fromEntries(tree.files.map((file) => [file.path, file.text]));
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

describe('planLegacyRoutes', () => {
  test('plans bare re-exports, lower-cased folders and per-route loading and error files', () => {
    const tree = planLegacyRoutes([
      { path: '', component: 'MainLayout' },
      { path: '/', component: 'Index' },
      { path: '/Users/:userId', component: 'UserDetail' },
      { path: '*', component: 'NotFound' },
      { path: '/about', component: 'About' },
      { path: '/about', component: 'AboutV2' },
    ]);
    assert.deepEqual(plannedTree(tree), readTree(path.join(FIXTURES, 'legacy-tree')));
  });

  test('an empty route list plans only the not-found component and page, after both folders', () => {
    const tree = planLegacyRoutes([]);
    assert.deepEqual(tree.folders, ['src/app', 'src/components']);
    assert.deepEqual(Object.keys(plannedTree(tree)).sort(), ['src/app/not-found.tsx', 'src/components/NotFound.tsx']);
  });

  test('an empty component still gives a page that binds a name', () => {
    const page = plannedTree(planLegacyRoutes([{ path: '/late', component: '' }]))['src/app/late/page.tsx'];
    assert.equal(page, "\n      import Page from '@/components/Page';\n      export default Page;");
  });
});

describe('no planned file leaves src/app', () => {
  const escaping: RouteEntry[] = [
    { path: '/../../outside', component: 'Escape' },
    { path: '..', component: 'Parent' },
    { path: '/a/../../../b', component: 'Deeper' },
    { path: '/../app/inside', component: 'BackIn' },
    { path: '/x/..', component: 'Same' },
  ];

  test('legacy', () => {
    const pages = Object.keys(plannedTree(planLegacyRoutes(escaping))).filter((file) => file.endsWith('page.tsx'));
    assert.deepEqual(pages.sort(), ['src/app/inside/page.tsx', 'src/app/page.tsx']);
  });
});
