import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import {
  convertLayoutCode,
  extractContextFromApp,
  extractRoutes,
  findExistingLayout,
  pageComponentName,
  planLegacyRoutes,
  type RouteEntry,
} from '../app-router/index.js';
import { safeLog } from '../kernel/safe-console.js';
import { addUseClientIfNeeded, convertHelmetCode, convertRouterCode } from '../transforms/index.js';
import { calculateTimeSavings, type ProjectAnalysis } from './analysis.js';
import type { FileOperations } from './file-operations.js';
import * as legacy from './legacy-texts.js';
import { printClosingReport } from './lib/closing-report.js';
import { errorMessage } from '../kernel/error-message.js';
import { printLines } from './lib/print-lines.js';
import { importedPackages } from './lib/imported-packages.js';
import { parsePackageJson, serializeJson } from './package-json.js';
import { createRunState, runSteps, type MigrationOptions, type RunOutcome, type RunState, type Step } from './run-core.js';
import { checkSource } from './steps/check-source.js';
import { confirmStep } from './steps/confirm-step.js';
import { installDependencies as installWith } from './steps/install-step.js';
import { manualHours, runPreflight } from './steps/preflight.js';
import { tsconfigExclusions } from './steps/supabase-exclusion.js';
import * as texts from './texts.js';

type JsonRecord = Record<string, unknown>;

/** What the legacy run's steps hand on to each other. */
interface LegacyRun extends RunState {
  analysis?: ProjectAnalysis;
  routes: RouteEntry[];
  /** The rewritten package.json; a dry run neither reads nor writes it. */
  manifest?: JsonRecord;
}

const lines = (list: readonly string[]) => list.join('\n');

function isRecord(value: unknown): value is JsonRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Whether the copy leaves out an entry (path relative to the source folder, either slash): installed
 * packages, the pages folder (its pages are converted instead) and the Vite entry and configuration
 * files. Whole names are compared, so MyApp.css or domain.tsx are copied like any other file.
 */
export function isExcludedFromCopy(relativePath: string): boolean {
  const segments = relativePath.split(/[\\/]/).filter(Boolean);
  if (segments.includes('node_modules')) return true;
  if (segments[0] === 'src' && segments[1] === 'pages') return true;
  const name = segments.at(-1);
  return name !== undefined && legacy.VITE_FILE_NAMES.includes(name);
}

/**
 * The legacy package.json rewrite: the four Next.js scripts replace all others, Vite, React Router
 * and a few client libraries go, and next, react and react-dom are set. The input is left untouched.
 */
export function rewriteLegacyPackageJson(manifest: JsonRecord, keep: readonly string[] = []): JsonRecord {
  const record = structuredClone(manifest);
  record.scripts = { ...legacy.SCRIPTS };
  const removed = legacy.PACKAGES_TO_REMOVE.filter((name) => !keep.includes(name));
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (isRecord(deps)) for (const name of removed) delete deps[name];
  }
  const dependencies = isRecord(record.dependencies) ? record.dependencies : {};
  for (const [name, range] of legacy.DEPENDENCIES_TO_ADD) dependencies[name] = range;
  record.dependencies = dependencies;
  return record;
}

async function readRoutes(source: string): Promise<RouteEntry[]> {
  console.log(legacy.ROUTE_ANALYSIS_HEADING);
  const appFile = path.join(source, 'src/App.tsx');
  if (!(await fs.pathExists(appFile))) return [];
  return extractRoutes(await fs.readFile(appFile, 'utf8'));
}

/**
 * The entries the copy takes (relative to the source, sorted): installed packages, src/pages and
 * the Vite entry and configuration files stay behind, and so does everything below an excluded
 * folder. Links are listed, not followed.
 */
async function copiedEntries(source: string): Promise<string[]> {
  const listing = await glob('**/*', { cwd: source, dot: true, ignore: ['**/node_modules/**', 'src/pages/**'] });
  const underExcluded = (entry: string) => {
    const segments = entry.split(path.sep);
    return segments.some((_, at) => isExcludedFromCopy(segments.slice(0, at + 1).join(path.sep)));
  };
  return listing.filter((entry) => !underExcluded(entry)).sort();
}

/** Copies the project entry by entry, links as links; a dry run lists each entry, folders included. */
async function copyProject({ source, target, files }: LegacyRun): Promise<void> {
  console.log(legacy.COPY_HEADING);
  // A linked source is read at its real place: glob lists nothing below a linked folder.
  const from = await fs.realpath(source);
  const entries = await copiedEntries(from);
  for (const entry of entries) await files.copyAsIs(path.join(from, entry), path.join(target, entry));
  // Folders take their permission bits once their content is in, so a read-only one can be filled.
  for (const entry of [...entries].reverse()) {
    if ((await fs.lstat(path.join(from, entry))).isDirectory()) await files.copyMode(path.join(from, entry), path.join(target, entry));
  }
}

async function removeViteFiles({ target, files }: LegacyRun): Promise<void> {
  console.log(legacy.VITE_CLEANUP_HEADING);
  for (const relative of legacy.VITE_CLEANUP_LIST) {
    const entry = path.join(target, relative);
    if (await fs.pathExists(entry)) await files.remove(entry);
  }
  await files.write(path.join(target, 'postcss.config.cjs'), lines(legacy.POSTCSS_CONFIG_LINES));
}

async function writeTsconfigAndGlobals(run: LegacyRun): Promise<void> {
  const { target, files, stats } = run;
  console.log(texts.TSCONFIG_HEADING);
  const exclude = await tsconfigExclusions(run);
  await files.write(path.join(target, 'tsconfig.json'), serializeJson(texts.tsconfigRecord(exclude)));
  const indexCss = path.join(target, 'src/index.css');
  if (await fs.pathExists(indexCss)) {
    await files.createFolder(path.join(target, 'src/app'));
    await files.move(indexCss, path.join(target, 'src/app/globals.css'));
    stats.cssFilesCombined = 1;
  }
}

async function removeViteConfig({ target, files }: LegacyRun): Promise<void> {
  console.log(legacy.VITE_CONFIG_HEADING);
  const listing = await glob(legacy.VITE_CONFIG_FILES, { cwd: target });
  for (const entry of listing) await files.remove(path.join(target, entry));
}

/** Rewrites the copied package.json; gives the rewritten record, or undefined in a dry run. */
async function updatePackageJson({ target, dryRun, logger, files }: LegacyRun): Promise<JsonRecord | undefined> {
  console.log(legacy.PACKAGE_JSON_HEADING);
  if (dryRun) {
    for (const [name] of legacy.DEPENDENCIES_TO_ADD) logger.logDependencyChange(name, 'dependency', 'add');
    return undefined;
  }
  const manifestPath = path.join(target, 'package.json');
  const manifest = rewriteLegacyPackageJson(parsePackageJson(await fs.readFile(manifestPath, 'utf8'), manifestPath));
  await files.write(manifestPath, serializeJson(manifest));
  return manifest;
}

/**
 * Moves `from` to `to`; where both are folders their contents are merged entry by entry, so a
 * folder already at `to` keeps what `from` does not replace.
 */
async function moveMerging(from: string, to: string, files: FileOperations): Promise<void> {
  const [fromStats, toStats] = await Promise.all([fs.lstat(from), fs.lstat(to).catch(() => undefined)]);
  if (!fromStats.isDirectory() || !toStats?.isDirectory()) {
    await files.move(from, to);
    return;
  }
  for (const name of await fs.readdir(from)) await moveMerging(path.join(from, name), path.join(to, name), files);
  await files.remove(from);
}

async function moveFoldersUnderSrc({ target, files }: LegacyRun): Promise<void> {
  console.log(legacy.RESTRUCTURE_HEADING);
  for (const name of legacy.FOLDERS_MOVED_UNDER_SRC) {
    const from = path.join(target, name);
    if (!(await fs.pathExists(from))) continue;
    await files.createFolder(path.join(target, 'src'));
    const to = path.join(target, 'src', name);
    await moveMerging(from, to, files);
  }
}

/** A component module below src/components (without extension) that the source already uses. */
async function isSourceComponent(source: string, module: string): Promise<boolean> {
  for (const folder of ['src/components', 'components']) {
    for (const extension of ['.tsx', '.ts']) {
      if (await fs.pathExists(path.join(source, folder, `${module}${extension}`))) return true;
    }
  }
  return false;
}

/**
 * Where a converted page goes below src/components. Normally its bare name; when that name is
 * taken (by a component of the source, which the transform step writes later, or by a page of
 * another folder) it keeps its folder below src/components/pages, so neither file is lost.
 */
async function pageModule(source: string, relativePage: string, taken: Set<string>): Promise<string> {
  const name = path.basename(relativePage, '.tsx');
  const folder = path.dirname(relativePage).split(path.sep).join('/');
  const candidates = [name, folder === '.' ? `pages/${name}` : `pages/${folder}/${name}`];
  for (const module of candidates) {
    if (!taken.has(module) && !(await isSourceComponent(source, module))) {
      taken.add(module);
      return module;
    }
  }
  throw new Error(`No free place below src/components for the page src/pages/${relativePage}`);
}

/** How a converted error page exports its component: by the name Error, else by default. */
function exportsErrorAs(text: string): 'named' | 'default' {
  const named = /\bexport\s+(?:(?:async\s+)?function|const|let|var|class)\s+Error\b|\bexport\s*\{[^}]*\bError\b[^}]*\}/;
  return named.test(text) || !/\bexport\s+default\b/.test(text) ? 'named' : 'default';
}

async function migratePages(run: LegacyRun): Promise<void> {
  const { source, target, files, stats } = run;
  console.log(legacy.PAGES_HEADING);
  await files.createFolder(path.join(target, 'src/app'));
  await files.createFolder(path.join(target, 'src/components'));
  const pagesDir = path.join(source, 'src/pages');
  if (!(await fs.pathExists(pagesDir))) {
    console.log(chalk.yellow(legacy.NO_PAGES_WARNING));
    return;
  }
  // Pages directly in src/pages first, so they keep their bare names whatever the subfolders hold.
  const depth = (page: string) => page.split(path.sep).length;
  const pages = (await readableFiles(pagesDir, await glob('**/*.tsx', { cwd: pagesDir }))).sort(
    (a, b) => depth(a) - depth(b) || a.localeCompare(b),
  );
  const taken = new Set<string>();
  for (const relative of pages) {
    const base = path.basename(relative);
    const name = path.basename(base, '.tsx');
    const folder = path.dirname(relative);
    const pagePath = path.join(pagesDir, relative);
    const converted = convertHelmetCode(convertRouterCode(await fs.readFile(pagePath, 'utf8'), pagePath));
    const module = await pageModule(source, relative, taken);
    await files.write(path.join(target, 'src/components', `${module}.tsx`), converted);
    console.log(chalk.blue(legacy.convertingPage(base)));

    const importPath = `@/components/${module}`;
    if (/^[Nn]ot[Ff]ound\.tsx$/.test(base)) {
      await files.write(path.join(target, 'src/app/not-found.tsx'), lines(legacy.notFoundPageLines(importPath)));
    } else if (base === 'Error.tsx' || base === 'error.tsx') {
      const errorPage = legacy.errorPageLines(importPath, exportsErrorAs(converted));
      await files.write(path.join(target, 'src/app/error.tsx'), lines(errorPage));
    } else {
      const routeFolder = folder === '.' ? name.toLowerCase() : path.join(folder.toLowerCase(), name.toLowerCase());
      const routeDir = path.join(target, 'src/app', routeFolder);
      await files.createFolder(routeDir);
      await files.write(path.join(routeDir, 'page.tsx'), lines(legacy.pageLines(pageComponentName(name), importPath)));
    }
  }
  console.log(chalk.green(legacy.pagesProcessed(pages.length)));
  stats.routesMigrated = pages.length;
  stats.componentsTransformed += pages.length;
}

/** The legacy route tree of src/App.tsx's routes: its folders first, then its files. */
export async function writeLegacyRoutes(target: string, routes: readonly RouteEntry[], files: FileOperations): Promise<void> {
  const tree = planLegacyRoutes(routes);
  for (const folder of tree.folders) await files.createFolder(path.join(target, folder));
  for (const file of tree.files) await files.write(path.join(target, file.path), file.text);
}

async function generateRoutes({ target, dryRun, files, routes }: LegacyRun): Promise<void> {
  console.log(legacy.ROUTES_HEADING);
  // The preview names the pages of src/pages above, not the files of this tree.
  if (!dryRun) await writeLegacyRoutes(target, routes, files);
}

async function createRootLayout(run: LegacyRun): Promise<void> {
  const { source, target, logger, files, stats, manifest } = run;
  console.log(legacy.CORE_FILES_HEADING);
  const layoutFile = path.join(target, 'src/app/layout.tsx');
  const existing = await findExistingLayout(target);
  if (existing) {
    console.log(legacy.FOUND_LAYOUT);
    try {
      const routed = convertRouterCode(existing.content, existing.path);
      const converted = convertHelmetCode(convertLayoutCode(`import './globals.css'\n${routed}`));
      await files.replace(layoutFile, converted, legacy.LAYOUT_DETAILS);
    } catch (error) {
      const message = errorMessage(error);
      console.error(chalk.red(legacy.LAYOUT_FAILED), chalk.red(message));
      logger.logTransformation('layout.tsx', `layout transformation failed: ${message}`);
    }
    return;
  }
  console.log(legacy.CHECKING_PROVIDERS);
  const found = (await extractContextFromApp(source)) ?? [];
  const providers = found.filter(({ name }) => !legacy.UI_PROVIDERS.includes(name));
  stats.providersSetup = providers.length + 3;
  const text = (value: unknown) => (typeof value === 'string' && value !== '' ? value : legacy.DEFAULT_APP_TEXT);
  const layout = legacy.fixedLayoutLines(providers, text(manifest?.name), text(manifest?.description));
  await files.write(layoutFile, lines(layout));
}

/** The listed paths that lead to a file: a link to a missing file matches a pattern but cannot be read. */
async function readableFiles(base: string, listing: string[]): Promise<string[]> {
  const found: string[] = [];
  for (const relative of listing) {
    const stats = await fs.stat(path.join(base, relative)).catch(() => undefined);
    if (stats?.isFile()) found.push(relative);
  }
  return found;
}

async function transformSources(run: LegacyRun): Promise<void> {
  const { source, target, dryRun, logger, files, stats } = run;
  await files.createFolder(path.join(target, 'src/app'));
  console.log(legacy.TRANSFORM_HEADING);
  const sources = await glob('src/**/*.{ts,tsx}', { cwd: source, ignore: ['src/pages/**'] });
  const listing = (await readableFiles(source, sources)).sort();
  for (const relative of listing) {
    const sourcePath = path.join(source, relative);
    console.log(chalk.blue(legacy.transformingFile(relative)));
    stats.filesProcessed += 1;
    let text = await fs.readFile(sourcePath, 'utf8');

    if (text.includes('react-router-dom')) {
      try {
        if (dryRun) {
          logger.logTransformation(relative, 'router code migration');
          convertRouterCode(text, sourcePath);
        } else {
          text = convertRouterCode(text, sourcePath);
        }
      } catch (error) {
        const message = errorMessage(error);
        console.error(chalk.red(legacy.routerFailed(relative)), chalk.red(message));
        stats.manualReviewNeeded.push(legacy.manualReviewEntry(relative, message));
        if (dryRun) logger.logTransformation(relative, `router code migration failed: ${message}`);
      }
    }

    if (text.includes('react-helmet')) {
      stats.seoMigrated = true;
      if (dryRun) {
        logger.logTransformation(relative, 'helmet to metadata migration');
        convertHelmetCode(text);
      } else {
        text = convertHelmetCode(text);
      }
    }

    const directed = addUseClientIfNeeded(text, sourcePath);
    if (directed !== text) {
      stats.clientDirectives += 1;
      text = directed;
      if (dryRun) logger.logTransformation(relative, 'add "use client" directive');
    }

    if (!dryRun) await files.write(path.join(target, relative), text);
  }
}

async function finalCleanup({ target, files }: LegacyRun): Promise<void> {
  console.log(legacy.FINAL_CLEANUP_HEADING);
  const listing = await glob(legacy.FINAL_CLEANUP_PATTERNS, { cwd: target, ignore: ['node_modules/**'] });
  for (const entry of listing.sort()) {
    const full = path.join(target, entry);
    if (await fs.pathExists(full)) await files.remove(full);
  }
}

/**
 * Puts back the packages that the rewrite removed but the written sources still import (a router
 * conversion that failed, a query client outside App.tsx), so the project can be installed and built.
 */
async function keepImportedPackages({ source, target, files }: LegacyRun): Promise<void> {
  // Read from the written sources: a dry run has none, so nothing to keep.
  const imported = await importedPackages(target);
  if (imported.size === 0) return;
  const manifestPath = path.join(source, 'package.json');
  const original = parsePackageJson(await fs.readFile(manifestPath, 'utf8'), manifestPath);
  const declared = new Set(
    [original.dependencies, original.devDependencies].flatMap((deps) => (isRecord(deps) ? Object.keys(deps) : [])),
  );
  const keep = legacy.PACKAGES_TO_REMOVE.filter((name) => declared.has(name) && imported.has(name));
  if (keep.length === 0) return;
  for (const name of keep) console.log(chalk.yellow(legacy.keptPackage(name)));
  await files.write(path.join(target, 'package.json'), serializeJson(rewriteLegacyPackageJson(original, keep)));
}

async function printChecklist(source: string): Promise<void> {
  printLines([legacy.CHECKLIST_HEADING]);
  const manifestPath = path.join(source, 'package.json');
  const manifest = parsePackageJson(await fs.readFile(manifestPath, 'utf8'), manifestPath);
  // A package counts whether it is a dependency or a development dependency.
  const used = new Set(
    [manifest.dependencies, manifest.devDependencies].flatMap((deps) => (isRecord(deps) ? Object.keys(deps) : [])),
  );

  if (legacy.HELMET_PACKAGES.some((name) => used.has(name))) printLines(legacy.HELMET_HINT);
  const hints = legacy.LIBRARY_HINTS.filter(({ name }) => used.has(name));
  if (hints.length > 0) {
    printLines([legacy.LIBRARY_HINTS_HEADING]);
    for (const hint of hints) printLines(legacy.libraryHintLines(hint.install, hint.note));
  }
  printLines(legacy.ERRORS_HINT);
  let authentication = false;
  for (const file of legacy.AUTH_FILES) authentication ||= await fs.pathExists(path.join(source, file));
  if (authentication) printLines(legacy.AUTH_HINT);
  printLines(legacy.REQUIRED_STEPS);
  printLines(legacy.testAreaLines(authentication));
  printLines(legacy.ERROR_HINTS);
}

/** `target` is the folder the user named, which the run may be writing in a staging folder. */
async function printLegacyReport(run: LegacyRun, analysis: ProjectAnalysis, target: string): Promise<void> {
  const { source, stats } = run;
  const manual = manualHours(analysis);
  const savings = calculateTimeSavings(manual, legacy.AUTOMATED_MINUTES);
  printClosingReport(
    target,
    stats,
    legacy.legacyValueBox(manual, savings.hours),
    legacy.manualReviewLines(stats.manualReviewNeeded),
  );
  console.log(`\n🚀 Your Next.js app is ready at ${target}`);
  await printChecklist(source);
}

export function installDependencies(target: string): Promise<void> {
  return installWith(target, legacy.INSTALL_TEXTS);
}

/** The legacy run, step by step; each step prints its own heading. */
const LEGACY_STEPS: ReadonlyArray<Step<LegacyRun>> = [
  { name: 'check source', run: (run) => checkSource(run.source, run.target) },
  { name: 'feature notice', run: () => printLines(texts.FEATURE_NOTICE, safeLog) },
  {
    name: 'preflight',
    async run(run) {
      run.analysis = (await runPreflight(run.source, safeLog)).analysis;
    },
  },
  { name: 'confirm', run: (run) => confirmStep(run, legacy.LEGACY_IMPORTANT_NOTICE) },
  { name: 'announce', run: (run) => console.log(run.dryRun ? legacy.DRY_RUN_START : legacy.REAL_RUN_START) },
  {
    name: 'read routes',
    async run(run) {
      run.routes = await readRoutes(run.source);
      await run.files.createTargetFolder();
    },
  },
  { name: 'copy project', run: copyProject },
  { name: 'remove vite files', run: removeViteFiles },
  { name: 'tsconfig and globals.css', run: writeTsconfigAndGlobals },
  { name: 'remove vite config', run: removeViteConfig },
  {
    name: 'package.json',
    async run(run) {
      run.manifest = await updatePackageJson(run);
    },
  },
  { name: 'move folders under src', run: moveFoldersUnderSrc },
  { name: 'pages', run: migratePages },
  { name: 'routes', run: generateRoutes },
  { name: 'root layout', run: createRootLayout },
  { name: 'transform sources', run: transformSources },
  { name: 'final cleanup', run: finalCleanup },
  { name: 'keep imported packages', run: keepImportedPackages },
  {
    name: 'finish',
    async run(run) {
      if (run.dryRun) {
        console.log(legacy.DRY_RUN_DONE);
        run.logger.printSummary();
        return;
      }
      await printLegacyReport(run, run.analysis!, run.shownTarget ?? run.target);
      if (run.options.install) await installDependencies(run.target);
    },
  },
];

/**
 * The older whole-project run: copies the project at once, converts the pages itself, writes a
 * fixed layout unless the project has one, and ends with a checklist for the libraries it uses.
 * The source is only read; a dry run records every change and leaves the disk as it was.
 */
export function reactToNextjsMigration(source: string, target: string, options: MigrationOptions = {}): Promise<RunOutcome> {
  return runSteps({ ...createRunState(source, target, options), routes: [] }, LEGACY_STEPS);
}
