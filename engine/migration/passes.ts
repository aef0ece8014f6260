import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import {
  createEnhancedGlobalsCss,
  documentTitle,
  extractContextFromApp,
  isProjectModule,
  planAppTree,
  readAppModule,
  sourceCandidates,
  type AppModule,
  type AppTreePlan,
  type ProviderInfo,
} from '../app-router/index.js';
import {
  convertHelmetCode,
  convertRouterCodeEnhanced,
  convertStaticImageImports,
  convertViteEnvVariables,
  importsRouterCompat,
  ROUTER_COMPAT_ADDED,
  ROUTER_COMPAT_FILE,
  ROUTER_COMPAT_MODULE,
  smartAddUseClient,
} from '../transforms/index.js';
import {
  analyzeProject,
  calculateMigrationTime,
  calculateTimeSavings,
  estimateManualEffort,
  getComplexityLevel,
  type ProjectAnalysis,
  type TimeSavings,
} from './analysis.js';
import type { DryRunLogger } from './dry-run-logger.js';
import type { FileOperations } from './file-operations.js';
import { errorMessage } from '../cli/error-message.js';
import { printLines } from './lib/print-lines.js';
import type { MigrationStats } from './stats.js';
import { LARGEST_TRANSFORMED_BYTES } from './lib/large-file.js';
import {
  LARGE_FILE_SKIPPED,
  LAYOUT_HEADING,
  PAGES_HEADING,
  ROUTE_ANALYSIS_HEADING,
  TRANSFORM_HEADING,
  analysisReportLines,
  valueBlockLines,
} from './texts.js';

/** What one run works with; every pass reads the same folders, mode and recorder. */
export interface RunContext {
  source: string;
  target: string;
  dryRun: boolean;
  logger: DryRunLogger;
  files: FileOperations;
  /** The target as the user named it, for printed paths, when the run writes in a staging folder. */
  shownTarget?: string;
}

export interface PreflightResult {
  analysis: ProjectAnalysis;
  savings: TimeSavings;
}

/** Pass A: measures the source project and prints the report and the value block. */
export async function runPreflightPass(source: string): Promise<PreflightResult> {
  const analysis = await analyzeProject(source);
  const router = analysis.reactRouterComplexity;
  const minutes = calculateMigrationTime(analysis);
  printLines(
    analysisReportLines(
      router.routeCount,
      analysis.contextProviders.length,
      analysis.cssFiles.length,
      analysis.seoUsage,
      analysis.customHooks,
      analysis.componentComplexity.total,
      minutes,
      getComplexityLevel(analysis),
    ),
  );
  const manual = estimateManualEffort(
    router,
    analysis.contextProviders.length,
    analysis.cssFiles.length,
    analysis.componentComplexity.total,
    analysis.seoUsage,
    analysis.customHooks,
  );
  const savings = calculateTimeSavings(manual, minutes);
  printLines(valueBlockLines(manual, minutes, savings));
  return { analysis, savings };
}

/** Pass B: reads the routes, pages and providers of the source's src/App.tsx and plans src/app from them. */
export async function runRoutePass(source: string, renamedPages: ReadonlyMap<string, string> = new Map()): Promise<AppTreePlan> {
  console.log(ROUTE_ANALYSIS_HEADING);
  const appFile = path.join(source, 'src/App.tsx');
  if (!(await fs.pathExists(appFile))) return planAppTree(EMPTY_APP);
  const appText = await fs.readFile(appFile, 'utf8');
  const entryFile = path.join(source, 'src/main.tsx');
  const entryText = (await fs.pathExists(entryFile)) ? await fs.readFile(entryFile, 'utf8') : undefined;
  const app = parseAppModule(appFile, appText, await readRouterModule(source), entryText);
  const indexHtml = path.join(source, 'index.html');
  const appName = (await fs.pathExists(indexHtml)) ? documentTitle(await fs.readFile(indexHtml, 'utf8')) : undefined;
  const plan = planAppTree(app, await readProjectModules(source, app), appName, renamedPages);
  console.log(`📊 Enhanced analysis found ${plan.routes.length} routes`);
  for (const route of plan.routes) {
    const redirect = route.isRedirect ? ` (redirect to ${route.redirectTo})` : '';
    const layout = route.hasLayout ? ' (with layout)' : '';
    console.log(`  📄 ${route.path} → ${route.component}${redirect}${layout}`);
  }
  return plan;
}

const EMPTY_APP: AppModule = { imports: new Map(), locals: new Map(), routes: [] };
// Where apps with a data router keep it when App.tsx only renders <RouterProvider>.
const ROUTER_MODULES = ['router.tsx', 'router/index.tsx', 'routes.tsx', 'routes/index.tsx', 'router.ts', 'router/index.ts'];

// The parser's message gives only a line and column; the user needs to know which file it means.
function parseAppModule(
  appFile: string,
  appText: string,
  router?: { text: string; folder: string },
  entryText?: string,
): AppModule {
  try {
    return readAppModule(appText, router, entryText);
  } catch (error) {
    throw new Error(`${appFile}: ${errorMessage(error)}`);
  }
}

async function readRouterModule(source: string): Promise<{ text: string; folder: string } | undefined> {
  for (const relative of ROUTER_MODULES) {
    const file = path.join(source, 'src', relative);
    if (await fs.pathExists(file)) return { text: await fs.readFile(file, 'utf8'), folder: path.posix.dirname(relative) };
  }
  return undefined;
}

/** The text of each project module App.tsx imports, by import source, for the pages' Helmet titles. */
async function readProjectModules(source: string, app: AppModule): Promise<Map<string, string>> {
  const texts = new Map<string, string>();
  for (const { source: module } of app.imports.values()) {
    if (texts.has(module) || !isProjectModule(module)) continue;
    for (const candidate of sourceCandidates(module)) {
      const file = path.join(source, 'src', candidate);
      if ((await fs.stat(file).catch(() => undefined))?.isFile()) {
        texts.set(module, await fs.readFile(file, 'utf8'));
        break;
      }
    }
  }
  return texts;
}

// The root layout and the providers belong to pass D; pass C writes every other planned file.
const LAYOUT_FILES = new Set(['src/app/layout.tsx', 'src/app/providers.tsx']);

/** Pass C: the App Router page tree, written through the run's file layer. */
export async function runPagePass(context: RunContext, plan: AppTreePlan): Promise<void> {
  console.log(PAGES_HEADING);
  for (const file of plan.files) {
    if (!LAYOUT_FILES.has(file.path)) await context.files.write(path.join(context.target, file.path), file.text);
  }
}

/** Pass D: root layout and providers file as planned, then the global stylesheet. */
export async function runLayoutPass(
  context: RunContext,
  plan: AppTreePlan,
  analysis: ProjectAnalysis,
  stats: MigrationStats,
): Promise<void> {
  console.log(LAYOUT_HEADING);
  const providers: ProviderInfo[] = [];
  if (await fs.pathExists(path.join(context.source, 'src/App.tsx'))) {
    const found = await extractContextFromApp(context.source);
    if (found) providers.push(...found);
    console.log(`🔧 Found ${providers.length} context providers:`);
    for (const provider of providers) console.log(`  📦 ${provider.name} from ${provider.source}`);
  }
  for (const file of plan.files) {
    if (LAYOUT_FILES.has(file.path)) await context.files.write(path.join(context.target, file.path), file.text);
  }
  await createEnhancedGlobalsCss(context.target, context.dryRun, context.logger);
  stats.providersSetup = providers.length + 3;
  stats.cssFilesCombined = analysis.cssFiles.length;
}

const BYTE_ORDER_MARK = '\uFEFF';

/**
 * Pass E: every source under src through the router, environment, image, head and
 * client-directive transforms. A real run works on the target's files, a dry run reads the
 * source project's. A file no transform changes is not written at all; a changed one keeps its
 * byte order mark and CRLF line breaks. When a converted file imports the router compat module,
 * the pass writes that module.
 */
export async function runTransformPass(context: RunContext, stats: MigrationStats): Promise<void> {
  console.log(TRANSFORM_HEADING);
  const base = context.dryRun ? context.source : context.target;
  const files = (await glob('src/**/*.{ts,tsx}', { cwd: base })).sort();
  let needsRouterCompat = false;
  for (const relative of files) {
    const fullPath = path.join(base, relative);
    if (!(await fs.pathExists(fullPath))) continue;
    // The transforms only name the file in what they print: the name the user knows.
    const shownPath = context.dryRun ? fullPath : path.join(context.shownTarget ?? context.target, relative);
    const size = (await fs.stat(fullPath)).size;
    if (size > LARGEST_TRANSFORMED_BYTES) {
      console.log(chalk.yellow(LARGE_FILE_SKIPPED(relative, Math.round(size / 1024))));
      continue;
    }
    console.log(`Transforming ${relative}...`);
    const record = (label: string) => {
      if (context.dryRun) context.logger.logTransformation(relative, label);
    };
    try {
      const original = await fs.readFile(fullPath, 'utf8');
      const { text: start, restore } = withLineFeeds(original);
      let text = start;

      // Every file takes the enhanced router step: it renames only values bound to the router's
      // hooks, where the legacy one renames by name and would rewrite a prop called `location`.
      const routed = convertRouterCodeEnhanced(text, shownPath);
      if (routed !== text) {
        text = routed;
        stats.componentsTransformed += 1;
        record('enhanced router code migration');
      }

      const withEnv = convertViteEnvVariables(text, shownPath);
      if (withEnv !== text) {
        text = withEnv;
        record('environment variables migration');
      }

      const withImages = convertStaticImageImports(text, shownPath);
      if (withImages !== text) {
        text = withImages;
        record('static image imports migration');
      }

      if (text.includes('react-helmet')) {
        const headed = convertHelmetCode(text);
        if (headed !== text) {
          text = headed;
          stats.seoMigrated = true;
          record('helmet to metadata migration');
        }
      }

      const directed = smartAddUseClient(text, shownPath);
      if (directed !== text) {
        text = directed;
        stats.clientDirectives += 1;
        record('add "use client" directive');
      }

      if (importsRouterCompat(text)) needsRouterCompat = true;
      if (text !== start) await context.files.rewrite(fullPath, restore(text));
      stats.filesProcessed += 1;
    } catch (error) {
      const message = errorMessage(error);
      console.error(chalk.red(`❌ Error transforming ${relative}:`), message);
      record(`failed: ${message}`);
      stats.failures.push(`${relative}: ${message}`);
    }
  }
  if (needsRouterCompat) {
    await context.files.write(path.join(context.target, ROUTER_COMPAT_FILE), ROUTER_COMPAT_MODULE);
    console.log(ROUTER_COMPAT_ADDED);
  }
}

/**
 * The transforms print line feeds; a file is handed to them with line feeds and no byte order
 * mark, and `restore` gives a changed text back the file's own CRLF breaks and mark.
 */
function withLineFeeds(original: string): { text: string; restore: (text: string) => string } {
  const hasMark = original.startsWith(BYTE_ORDER_MARK);
  const body = hasMark ? original.slice(1) : original;
  const crlf = body.includes('\r\n');
  const text = crlf ? body.replace(/\r\n/g, '\n') : body;
  return {
    text,
    restore: (changed) => (hasMark ? BYTE_ORDER_MARK : '') + (crlf ? changed.replace(/\r?\n/g, '\r\n') : changed),
  };
}
