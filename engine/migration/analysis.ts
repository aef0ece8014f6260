import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { discoverRoutes } from '../app-router/discover/index.js';
import { FILES_AT_ONCE, inParallel } from '../kernel/in-parallel.js';
import { readAppCompilerOptions } from './tsconfig.js';
import { readRegularFile } from '../kernel/read-regular-file.js';

export interface RouterComplexity {
  routeCount: number;
  hasNestedRoutes: boolean;
  hasDynamicRoutes: boolean;
}

export interface ComponentComplexity {
  total: number;
}

export interface ProjectAnalysis {
  reactRouterComplexity: RouterComplexity;
  contextProviders: string[];
  cssFiles: string[];
  seoUsage: boolean;
  customHooks: number;
  componentComplexity: ComponentComplexity;
}

export interface TimeSavings {
  totalMinutes: number;
  hours: number;
  minutes: number;
  percentage: number;
}

export type ComplexityLevel = 'Simple' | 'Moderate' | 'Complex';

const SOURCE_FILES = 'src/**/*.{ts,tsx,js,jsx,mjs}';
// A word directly followed by "Provider": QueryClientProvider, or ThemeProvider out of ThemeProviderProps.
const PROVIDER_NAME = /\w+Provider/g;

/** Lists sources relative to `base`; dot names are neither matched nor entered, a missing base lists nothing. */
function listSources(base: string, pattern: string, ignore: string[] = []): Promise<string[]> {
  return glob(pattern, { cwd: base, ignore });
}

function countOccurrences(text: string, needle: string): number {
  return text.split(needle).length - 1;
}

export async function analyzeRouterComplexity(source: string): Promise<RouterComplexity> {
  const none = { routeCount: 0, hasNestedRoutes: false, hasDynamicRoutes: false };
  try {
    const appFile = path.join(source, 'src/App.tsx');
    const text = (await fs.pathExists(appFile)) ? await readRegularFile(appFile, 'utf8') : '';
    if (text.includes('<Route ') || text.includes('<Route>')) {
      return {
        routeCount: countOccurrences(text, '<Route'),
        hasNestedRoutes: text.includes('<Routes>') && text.includes('<Route') && text.includes('element={'),
        hasDynamicRoutes: text.includes(':') && text.includes('path='),
      };
    }
    // Routes declared elsewhere are counted from the tree the route pass will read.
    const discovery = discoverRoutes(source, await readAppCompilerOptions(source));
    if (discovery.kind !== 'found') return none;
    const { routeCount, nested, dynamic } = discovery.routes;
    return { routeCount, hasNestedRoutes: nested, hasDynamicRoutes: dynamic };
  } catch {
    return none;
  }
}

export async function detectContextProviders(source: string): Promise<string[]> {
  try {
    const perFile = await inParallel(await listSources(source, SOURCE_FILES), FILES_AT_ONCE, async (file) => {
      const text = await readRegularFile(path.join(source, file), 'utf8');
      if (!text.includes('createContext') && !text.includes('Provider>')) return [];
      return [...text.matchAll(PROVIDER_NAME)].map((match) => match[0]);
    });
    // In the listing's order, as one read after another would find them.
    return [...new Set(perFile.flat())];
  } catch {
    // One unreadable entry voids the whole list rather than giving a partial one.
    return [];
  }
}

export async function detectCSSFiles(source: string): Promise<string[]> {
  try {
    const found: string[] = [];
    if (await fs.pathExists(path.join(source, 'src/App.css'))) found.push('App.css');
    if (await fs.pathExists(path.join(source, 'src/index.css'))) found.push('index.css');
    return found;
  } catch {
    return [];
  }
}

export async function detectSEOUtils(source: string): Promise<boolean> {
  try {
    for (const file of await listSources(source, SOURCE_FILES)) {
      const text = await readRegularFile(path.join(source, file), 'utf8');
      if (text.includes('react-helmet') || text.includes('<Helmet') || text.includes('document.title')) return true;
    }
    return false;
  } catch {
    return false;
  }
}

export async function countCustomHooks(source: string): Promise<number> {
  try {
    const hooksFolder = path.join(source, 'src/hooks');
    if (!(await fs.pathExists(hooksFolder))) return 0;
    return (await listSources(hooksFolder, '**/*.{ts,tsx,js,jsx,mjs}')).length;
  } catch {
    return 0;
  }
}

export async function analyzeComponentComplexity(source: string): Promise<ComponentComplexity> {
  try {
    return { total: (await listSources(source, SOURCE_FILES, ['src/pages/**'])).length };
  } catch {
    return { total: 0 };
  }
}

/** The six measurements, one after another. */
export async function analyzeProject(source: string): Promise<ProjectAnalysis> {
  const reactRouterComplexity = await analyzeRouterComplexity(source);
  const contextProviders = await detectContextProviders(source);
  const cssFiles = await detectCSSFiles(source);
  const seoUsage = await detectSEOUtils(source);
  const customHooks = await countCustomHooks(source);
  const componentComplexity = await analyzeComponentComplexity(source);
  return { reactRouterComplexity, contextProviders, cssFiles, seoUsage, customHooks, componentComplexity };
}

// Math.round sends halves towards positive infinity (18.5 → 19, -2.5 → -2), as the estimates expect.
const roundHalfUp = Math.round;

export function calculateMigrationTime(analysis: ProjectAnalysis): number {
  const router = analysis.reactRouterComplexity;
  let minutes = 5;
  minutes += router.routeCount * 0.5;
  minutes += analysis.contextProviders.length * 1;
  minutes += analysis.componentComplexity.total * 0.1;
  minutes += analysis.customHooks * 0.5;
  if (router.hasNestedRoutes) minutes += 2;
  if (router.hasDynamicRoutes) minutes += 1;
  if (analysis.seoUsage) minutes += 1;
  return roundHalfUp(minutes);
}

export function getComplexityLevel(analysis: ProjectAnalysis): ComplexityLevel {
  const score =
    analysis.reactRouterComplexity.routeCount +
    analysis.contextProviders.length +
    analysis.customHooks +
    analysis.componentComplexity.total / 10;
  if (score < 5) return 'Simple';
  if (score < 15) return 'Moderate';
  return 'Complex';
}

/** Hours a developer would spend by hand, to one decimal. */
export function estimateManualEffort(
  router: RouterComplexity,
  contexts: number,
  css: number,
  components: number,
  seo: boolean,
  hooks: number,
): number {
  let hours = 2;
  hours += router.routeCount * 0.5;
  if (router.hasNestedRoutes) hours += 2;
  if (router.hasDynamicRoutes) hours += 1;
  hours += components * 0.25;
  hours += contexts * 0.5;
  hours += css * 0.5;
  if (seo) hours += 2;
  hours += hooks * 0.5;
  hours += Math.max(2, components * 0.1);
  return roundHalfUp(hours * 10) / 10;
}

export function calculateTimeSavings(manual: number, automated: number): TimeSavings {
  const automatedHours = automated / 60;
  const saved = manual - automatedHours;
  const hours = Math.floor(saved);
  return {
    totalMinutes: roundHalfUp(saved * 60),
    hours,
    minutes: roundHalfUp((saved - hours) * 60),
    percentage: roundHalfUp((saved / manual) * 100),
  };
}
