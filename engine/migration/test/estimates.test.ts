import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import {
  analyzeProject,
  calculateMigrationTime,
  calculateTimeSavings,
  estimateManualEffort,
  getComplexityLevel,
  type ProjectAnalysis,
} from '../analysis.js';
import { valueBlockLines } from '../enhanced/texts.js';
import { writeTree } from '../../../test/support/tree.js';

function analysis(overrides: {
  routeCount?: number;
  nested?: boolean;
  dynamic?: boolean;
  providers?: number;
  css?: number;
  seo?: boolean;
  hooks?: number;
  components?: number;
}): ProjectAnalysis {
  return {
    reactRouterComplexity: {
      routeCount: overrides.routeCount ?? 0,
      hasNestedRoutes: overrides.nested ?? false,
      hasDynamicRoutes: overrides.dynamic ?? false,
    },
    contextProviders: Array.from({ length: overrides.providers ?? 0 }, (_, i) => `P${i}Provider`),
    cssFiles: ['App.css', 'index.css'].slice(0, overrides.css ?? 0),
    seoUsage: overrides.seo ?? false,
    customHooks: overrides.hooks ?? 0,
    componentComplexity: { total: overrides.components ?? 0 },
  };
}

const EMPTY = analysis({});
const BUSY = analysis({ routeCount: 6, nested: true, dynamic: true, providers: 2, css: 2, hooks: 3, components: 40 });

describe('estimates', () => {
  const cases: Array<{
    name: string;
    input: ProjectAnalysis;
    minutes: number;
    level: string;
    manual: number;
    savings: { totalMinutes: number; hours: number; minutes: number; percentage: number };
    /** The closing line of the value block: whole eight-hour days of the saved minutes. */
    days: string;
  }> = [
    {
      name: 'an empty project',
      input: EMPTY,
      minutes: 5,
      level: 'Simple',
      manual: 4,
      savings: { totalMinutes: 235, hours: 3, minutes: 55, percentage: 98 },
      days: "  💡 That's 0 work days saved!",
    },
    {
      // 18.5 minutes rounds up; a score of exactly 15 is complex.
      name: 'a nested, dynamic project',
      input: BUSY,
      minutes: 19,
      level: 'Complex',
      manual: 25.5,
      savings: { totalMinutes: 1511, hours: 25, minutes: 11, percentage: 99 },
      days: "  💡 That's 3 work days saved!",
    },
    {
      // score 4.9 is still simple; 5 + 2 + 0.9 + 1 = 8.9 minutes.
      name: 'just below the moderate score',
      input: analysis({ routeCount: 4, components: 9, seo: true }),
      minutes: 9,
      level: 'Simple',
      manual: 10.3,
      savings: { totalMinutes: 609, hours: 10, minutes: 9, percentage: 99 },
      days: "  💡 That's 1 work day saved!",
    },
    {
      name: 'a score of exactly 5',
      input: analysis({ routeCount: 2, providers: 1, hooks: 1, components: 10 }),
      minutes: 9,
      level: 'Moderate',
      manual: 8.5,
      savings: { totalMinutes: 501, hours: 8, minutes: 21, percentage: 98 },
      days: "  💡 That's 1 work day saved!",
    },
    {
      // 2 + 0.5·0 + 120·0.25 + 12 (the larger of 2 and 120·0.1) = 44 hours.
      name: 'many components',
      input: analysis({ components: 120 }),
      minutes: 17,
      level: 'Moderate',
      manual: 44,
      savings: { totalMinutes: 2623, hours: 43, minutes: 43, percentage: 99 },
      days: "  💡 That's 5 work days saved!",
    },
  ];

  for (const c of cases) {
    test(c.name, () => {
      const router = c.input.reactRouterComplexity;
      const minutes = calculateMigrationTime(c.input);
      const manual = estimateManualEffort(
        router,
        c.input.contextProviders.length,
        c.input.cssFiles.length,
        c.input.componentComplexity.total,
        c.input.seoUsage,
        c.input.customHooks,
      );
      assert.equal(minutes, c.minutes);
      assert.equal(getComplexityLevel(c.input), c.level);
      assert.equal(manual, c.manual);
      const savings = calculateTimeSavings(manual, minutes);
      assert.deepEqual(savings, c.savings);
      assert.equal(valueBlockLines(manual, minutes, savings)[5].text, c.days);
    });
  }

  test('manual effort keeps one decimal, rounding halves up', () => {
    // 2 + 0.25 + 2 = 4.25 hours → 4.3
    const router = { routeCount: 0, hasNestedRoutes: false, hasDynamicRoutes: false };
    assert.equal(estimateManualEffort(router, 0, 0, 1, false, 0), 4.3);
    assert.equal(estimateManualEffort(router, 1, 1, 3, true, 1), 8.3);
  });
});

describe('measuring the source project', () => {
  const roots: string[] = [];
  after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

  async function project(files: Record<string, string>): Promise<string> {
    const root = await mkdtemp(path.join(os.tmpdir(), 'vandrel-analysis-'));
    roots.push(root);
    await writeTree(root, files);
    return root;
  }

  test('an empty folder and a missing folder give the empty results', async () => {
    const empty = await project({});
    for (const source of [empty, path.join(empty, 'missing')]) {
      assert.deepEqual(await analyzeProject(source), EMPTY);
    }
  });

  test('routes, providers, stylesheets, SEO, hooks and components', async () => {
    const source = await project({
      // One Routes wrapper and two routes count three; a type annotation's colon makes it "dynamic".
      'src/App.tsx': 'const x: number = 1;\n<Routes>\n<Route path="/" element={<Home />} />\n<Route path="/a" element={<A />} />\n</Routes>',
      'src/ctx/theme.tsx': 'createContext(); AuthProvider ThemeProviderProps <Provider>',
      'src/ctx/again.tsx': 'export const x = <AuthProvider>ok</AuthProvider>;',
      // Mentions a provider but neither createContext nor "Provider>": not scanned.
      'src/ctx/plain.ts': 'const LonelyProvider = 1;',
      'src/hooks/useA.ts': '',
      'src/hooks/deep/useB.tsx': '',
      'src/pages/Home.tsx': 'document.title = "x";',
      'src/.hidden/Secret.tsx': 'createContext(); SecretProvider react-helmet',
      'src/index.css': '',
      'src/App.css': '',
    });
    assert.deepEqual(await analyzeProject(source), {
      reactRouterComplexity: { routeCount: 3, hasNestedRoutes: true, hasDynamicRoutes: true },
      contextProviders: ['AuthProvider', 'ThemeProvider'],
      cssFiles: ['App.css', 'index.css'],
      seoUsage: true,
      customHooks: 2,
      // App.tsx, the three ctx files and the two hooks; src/pages and dot folders are left out.
      componentComplexity: { total: 6 },
    });
  });

  test('one unreadable entry voids the provider list', async () => {
    const source = await project({
      'src/ctx.tsx': 'createContext(); AuthProvider',
      'src/odd.ts/inner.txt': '',
    });
    const result = await analyzeProject(source);
    assert.deepEqual(result.contextProviders, []);
    assert.equal(result.componentComplexity.total, 2);
  });
});
