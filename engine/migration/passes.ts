import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import {
  createEnhancedGlobalsCss,
  createNextAppStructureEnhanced,
  extractContextFromApp,
  extractRoutesEnhanced,
  generateEnhancedLayout,
  type ProviderInfo,
  type RouteEntry,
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
import {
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

/** Pass B: reads the routes that the source's src/App.tsx declares. */
export async function runRoutePass(source: string): Promise<RouteEntry[]> {
  console.log(ROUTE_ANALYSIS_HEADING);
  const appFile = path.join(source, 'src/App.tsx');
  if (!(await fs.pathExists(appFile))) return [];
  const routes = extractRoutesEnhanced(await fs.readFile(appFile, 'utf8'));
  console.log(`📊 Enhanced analysis found ${routes.length} routes`);
  for (const route of routes) {
    const redirect = route.isRedirect ? ' (redirect)' : '';
    const layout = route.hasLayout ? ' (with layout)' : '';
    console.log(`  📄 ${route.path} → ${route.component}${redirect}${layout}`);
  }
  return routes;
}

/** Pass C: the App Router page tree (the generator keeps every page inside src/app). */
export async function runPagePass(context: RunContext, routes: RouteEntry[]): Promise<void> {
  console.log(PAGES_HEADING);
  await createNextAppStructureEnhanced(context.target, routes, context.dryRun, context.logger);
}

/** Pass D: root layout, providers file and global stylesheet. */
export async function runLayoutPass(context: RunContext, analysis: ProjectAnalysis, stats: MigrationStats): Promise<void> {
  console.log(LAYOUT_HEADING);
  const providers: ProviderInfo[] = [];
  if (await fs.pathExists(path.join(context.source, 'src/App.tsx'))) {
    const found = await extractContextFromApp(context.source);
    if (found) providers.push(...found);
    console.log(`🔧 Found ${providers.length} context providers:`);
    for (const provider of providers) console.log(`  📦 ${provider.name} from ${provider.source}`);
  }
  await generateEnhancedLayout(context.target, providers, context.dryRun, context.logger);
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
    console.log(`Transforming ${relative}...`);
    stats.filesProcessed += 1;
    const record = (label: string) => {
      if (context.dryRun) context.logger.logTransformation(relative, label);
    };
    try {
      const original = await fs.readFile(fullPath, 'utf8');
      const { text: start, restore } = withLineFeeds(original);
      let text = start;

      // Every file takes the enhanced router step: it renames only values bound to the router's
      // hooks, where the legacy one renames by name and would rewrite a prop called `location`.
      const routed = convertRouterCodeEnhanced(text, fullPath);
      if (routed !== text) {
        text = routed;
        stats.componentsTransformed += 1;
        record('enhanced router code migration');
      }

      const withEnv = convertViteEnvVariables(text, fullPath);
      if (withEnv !== text) {
        text = withEnv;
        record('environment variables migration');
      }

      const withImages = convertStaticImageImports(text, fullPath);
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

      const directed = smartAddUseClient(text, fullPath);
      if (directed !== text) {
        text = directed;
        stats.clientDirectives += 1;
        record('add "use client" directive');
      }

      if (importsRouterCompat(text)) needsRouterCompat = true;
      if (text !== start) await context.files.rewrite(fullPath, restore(text));
    } catch (error) {
      const message = errorMessage(error);
      console.error(chalk.red(`❌ Error transforming ${relative}:`), message);
      record(`failed: ${message}`);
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
