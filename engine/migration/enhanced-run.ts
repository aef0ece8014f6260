import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { safeLog } from '../kernel/safe-console.js';
import type { FileOperations } from './file-operations.js';
import { printClosingReport } from './lib/closing-report.js';
import { checklistReportLines } from './checklist-texts.js';
import { writeManualChecklist } from './manual-checklist.js';
import { printLines } from './lib/print-lines.js';
import { isSameOrInside } from './lib/real-path.js';
import { planPageMoves, renamedPageModules } from './lib/page-moves.js';
import { importedPackages } from './lib/imported-packages.js';
import {
  detectTailwindMajor,
  parsePackageJson,
  rewritePackageJson,
  serializeJson,
  type PackageJsonRewrite,
  type TailwindMajor,
} from './package-json.js';
import { nextTsconfig, readAppCompilerOptions } from './tsconfig.js';
import { runLayoutPass, runPagePass, runRoutePass } from './passes.js';
import { runTransformPass } from './transform-pass.js';
import { calculateTimeSavings, type ProjectAnalysis, type TimeSavings } from './analysis.js';
import type { AppTreePlan } from '../app-router/index.js';
import {
  createRunState,
  runSteps,
  type MigrationOptions,
  type RunContext,
  type RunOutcome,
  type RunState,
  type Step,
} from './run-core.js';
import { checkSource } from './steps/check-source.js';
import { confirmStep } from './steps/confirm-step.js';
import { installDependencies as installWith } from './steps/install-step.js';
import { manualHours, runPreflight } from './steps/preflight.js';
import { tsconfigExclusions } from './steps/supabase-exclusion.js';
import * as texts from './texts.js';

export type { MigrationOptions, RunOutcome } from './run-core.js';

/** Scaffolding that a Next.js project replaces; src/App.css goes only after the stylesheet pass has read it. */
const VITE_FILES = [
  'vite.config.ts',
  'vite.config.js',
  'src/main.tsx',
  'src/main.ts',
  'index.html',
  'vite.config.mts',
  'vite.config.mjs',
  'postcss.config.js',
  'postcss.config.cjs',
  'postcss.config.mjs',
  'tsconfig.node.json',
  'tsconfig.app.json',
  'src/vite-env.d.ts',
  'src/App.tsx',
  'src/App.css',
  '.eslintrc.json',
  '.eslintrc.js',
  '.eslintrc.cjs',
];
const APP_CSS = 'src/App.css';

const COPY_EXCLUSIONS = [
  '**/node_modules/**',
  '**/dist/**',
  '**/build/**',
  '**/.git/**',
  '**/vite.config.*',
  '**/main.tsx',
  '**/index.html',
  '**/*.log',
  // A lock file would pin the old dependency tree next to the rewritten package.json.
  'package-lock.json',
  'npm-shrinkwrap.json',
];

const LOCK_FILE = 'package-lock.json';
/** .env, .env.local, .env.production…: Vite's public prefix becomes Next's. */
const ENV_FILE = /^\.env(?:\..+)?$/;
const VITE_ENV_KEY = /^(\s*(?:export\s+)?)VITE_/gm;

const lines = (list: readonly string[]) => list.join('\n');

async function isFile(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isFile() ?? false;
}

/** Copies every file of the source project, listed once before the first copy. */
async function copyProject(source: string, target: string, listing: ProjectListing, files: FileOperations): Promise<void> {
  console.log(texts.COPY_HEADING);
  for (const warning of listing.warnings) console.log(chalk.yellow(warning));
  for (const relative of listing.files) {
    const from = path.join(source, relative);
    if (ENV_FILE.test(relative)) await copyEnvFile(from, path.join(target, relative), relative, files);
    else await files.copy(from, path.join(target, relative));
  }
  if (await isFile(path.join(source, LOCK_FILE))) console.log(chalk.yellow(texts.LOCKFILE_NOTE));
}

interface ProjectListing {
  /** Relative to the project, sorted. */
  files: string[];
  /** What could not be listed, in the words printed with the copy. */
  warnings: string[];
}

/**
 * The files of the source project. A linked folder is followed like a linked file (its content is
 * copied), unless it leads back into a folder being listed; a folder that cannot be read, or a link
 * that leads nowhere, is named in a warning rather than silently left out.
 */
async function listProjectFiles(source: string): Promise<ProjectListing> {
  const listing: ProjectListing = { files: [], warnings: [] };
  async function walk(relativeRoot: string, realChain: readonly string[]): Promise<void> {
    // glob lists nothing below a linked cwd, so a linked folder is listed at its real place.
    const names = (await glob('**/*', { cwd: realChain[realChain.length - 1], dot: true, ignore: COPY_EXCLUSIONS })).sort();
    for (const name of names) {
      const relative = path.join(relativeRoot, name);
      const from = path.join(source, relative);
      const entry = await fs.stat(from).catch(() => undefined);
      if (entry?.isFile()) {
        listing.files.push(relative);
      } else if (entry === undefined) {
        listing.warnings.push(texts.NOT_COPIED_UNREADABLE(relative));
      } else if (entry.isDirectory()) {
        if (!(await fs.readdir(from).then(() => true, () => false))) {
          listing.warnings.push(texts.NOT_COPIED_UNREADABLE(relative));
        } else if ((await fs.lstat(from)).isSymbolicLink()) {
          const real = await fs.realpath(from);
          if (realChain.some((folder) => isSameOrInside(folder, real))) listing.warnings.push(texts.NOT_COPIED_LOOP(relative));
          else await walk(relative, [...realChain, real]);
        }
      }
    }
  }
  await walk('.', [await fs.realpath(source)]);
  listing.files.sort();
  return listing;
}

/** The codemods read process.env.NEXT_PUBLIC_X where the app read import.meta.env.VITE_X; the .env files follow. */
async function copyEnvFile(from: string, to: string, relative: string, files: FileOperations): Promise<void> {
  const text = await fs.readFile(from, 'utf8');
  const renamed = text.replace(VITE_ENV_KEY, '$1NEXT_PUBLIC_');
  if (renamed === text) {
    await files.copy(from, to);
    return;
  }
  await files.write(to, renamed);
  console.log(chalk.blue(texts.ENV_RENAMED_NOTE(relative)));
}

async function removeViteFiles(target: string, files: FileOperations): Promise<void> {
  console.log(texts.VITE_CLEANUP_HEADING);
  for (const relative of VITE_FILES) {
    if (relative === APP_CSS) continue;
    const entry = path.join(target, relative);
    if (await fs.pathExists(entry)) await files.remove(entry);
  }
}

/** The source project's package.json and the Tailwind major its stylesheets and manifest show; undefined without one. */
async function readSourceFacts(source: string): Promise<SourceFacts | undefined> {
  const file = path.join(source, 'package.json');
  if (!(await fs.pathExists(file))) return undefined;
  let manifest: Record<string, unknown>;
  try {
    manifest = parsePackageJson(await fs.readFile(file, 'utf8'), file);
  } catch {
    // The package.json step reports an unreadable manifest in its own words.
    manifest = {};
  }
  const stylesheets = await glob('src/**/*.css', { cwd: source, ignore: ['**/node_modules/**'] });
  const texts = await Promise.all(stylesheets.map((name) => fs.readFile(path.join(source, name), 'utf8').catch(() => '')));
  return { manifest, tailwind: detectTailwindMajor(manifest, texts) };
}

interface SourceFacts {
  manifest: Record<string, unknown>;
  tailwind: TailwindMajor;
}

async function writePostcssConfig(target: string, facts: SourceFacts | undefined, files: FileOperations): Promise<void> {
  const esModule = facts?.manifest.type === 'module';
  console.log(texts.TAILWIND_NOTE(facts?.tailwind ?? 3));
  const config = texts.postcssConfigLines(facts?.tailwind ?? 3, esModule);
  await files.write(path.join(target, texts.postcssConfigName(esModule)), lines(config));
}

/** Rewrites package.json; gives the rewrite, or undefined when there is no package.json to read. */
async function updatePackageJson(context: RunContext, tailwind: TailwindMajor): Promise<PackageJsonRewrite | undefined> {
  const { source, target, dryRun, files } = context;
  console.log(texts.PACKAGE_JSON_HEADING);
  const targetFile = path.join(target, 'package.json');
  const sourceFile = path.join(source, 'package.json');
  const targetExists = await fs.pathExists(targetFile);
  if (!(await fs.pathExists(sourceFile))) {
    console.error(chalk.red(`❌ Package.json not found at source: ${sourceFile}`));
    return undefined;
  }
  if (dryRun || !targetExists) {
    await files.copy(sourceFile, targetFile);
    console.log(chalk.green(texts.PACKAGE_JSON_COPIED));
  }
  // Read at the source even once copied: a fault in it is the source's to mend, so named there.
  const rewrite = rewritePackageJson(parsePackageJson(await fs.readFile(sourceFile, 'utf8'), sourceFile), { tailwind });
  await files.write(targetFile, serializeJson(rewrite.record));
  return rewrite;
}

/**
 * Once the codemods have run, a package they could not convert away (a router import left in
 * place) goes back into package.json. Only a real run has migrated files to look at; a dry run
 * has recorded package.json already.
 */
async function keepStillImportedPackages(
  context: RunContext,
  manifest: Record<string, unknown>,
  tailwind: TailwindMajor,
  first: PackageJsonRewrite,
): Promise<void> {
  if (context.dryRun) return;
  console.log(texts.DEPENDENCIES_CHECKED_HEADING);
  const imported = await importedPackages(context.target);
  const final = rewritePackageJson(manifest, { tailwind, importedPackages: imported });
  const text = serializeJson(final.record);
  if (text === serializeJson(first.record)) return;
  const before = new Set(declaredNames(first.record));
  for (const name of declaredNames(final.record)) if (!before.has(name)) console.log(chalk.yellow(texts.DEPENDENCY_KEPT_NOTE(name)));
  await context.files.write(path.join(context.target, 'package.json'), text);
}

function declaredNames(record: Record<string, unknown>): string[] {
  return ['dependencies', 'devDependencies'].flatMap((key) => Object.keys((record[key] as object | undefined) ?? {}));
}

/**
 * Page components move aside: the App Router pages import them from src/components. A page whose
 * name a component already has moves under another name (`moves`), so neither is lost.
 */
async function movePagesToComponents(target: string, moves: ReadonlyMap<string, string>, files: FileOperations): Promise<void> {
  console.log(texts.RESTRUCTURE_HEADING);
  const renamed = [...moves].filter(([from, to]) => from !== to.replace(/^src\/components\//, 'src/pages/'));
  // Said in a dry run too, where the target holds no pages to move.
  for (const [from, to] of renamed) console.log(chalk.yellow(texts.PAGE_RENAMED_NOTE(from, to)));
  const pages = path.join(target, 'src/pages');
  if (!(await fs.pathExists(pages))) return;
  for (const [from, to] of moves) await files.move(path.join(target, from), path.join(target, to));
  await files.remove(pages);
}

/** A run that found no route to migrate still builds the project, but must not pass for a full migration. */
async function routeProblems(source: string, routes: number): Promise<string[]> {
  if (!(await isFile(path.join(source, 'src/App.tsx')))) return [texts.NO_APP_PROBLEM];
  return routes === 0 ? [texts.NO_ROUTES_PROBLEM] : [];
}

async function writeNextConfig(target: string, wasModule: boolean, files: FileOperations): Promise<void> {
  console.log(texts.NEXT_CONFIG_HEADING);
  if (wasModule) console.log(chalk.blue(texts.NEXT_CONFIG_ESM_NOTE));
  await files.write(path.join(target, texts.nextConfigName(wasModule)), lines(texts.nextConfigLines(wasModule)));
}

async function writeTsconfig(context: RunContext): Promise<void> {
  const { source, target, files } = context;
  console.log(texts.TSCONFIG_HEADING);
  const exclude = await tsconfigExclusions(context);
  const appOptions = await readAppCompilerOptions(source);
  await files.write(path.join(target, 'tsconfig.json'), serializeJson(nextTsconfig(appOptions, exclude)));
  await files.write(path.join(target, 'next-env.d.ts'), lines(texts.NEXT_ENV_LINES));
}

async function writeGitignoreIfAbsent(target: string, files: FileOperations): Promise<void> {
  console.log(texts.FINAL_CLEANUP_HEADING);
  const gitignore = path.join(target, '.gitignore');
  if (!(await fs.pathExists(gitignore))) {
    await files.write(gitignore, lines(texts.GITIGNORE_LINES));
    return;
  }
  // A Vite .gitignore lists dist, not .next: the build output and generated types would be committed.
  const text = await fs.readFile(gitignore, 'utf8');
  if (/^\/?\.next\/?\s*$/m.test(text)) return;
  await files.write(gitignore, `${text.replace(/\n*$/, '\n')}${lines(texts.GITIGNORE_NEXT_LINES)}\n`);
}

export function installDependencies(target: string): Promise<void> {
  return installWith(target, texts.INSTALL_TEXTS);
}

/** What the enhanced run's steps hand on to each other. */
interface EnhancedRun extends RunState {
  analysis?: ProjectAnalysis;
  savings?: TimeSavings;
  listing?: ProjectListing;
  pageMoves?: ReadonlyMap<string, string>;
  plan?: AppTreePlan;
  sourceFacts?: SourceFacts;
  tailwind: TailwindMajor;
  rewrite?: PackageJsonRewrite;
  checklist?: Awaited<ReturnType<typeof writeManualChecklist>>;
}

/** The enhanced run, step by step; each step prints its own heading. */
const ENHANCED_STEPS: ReadonlyArray<Step<EnhancedRun>> = [
  { name: 'announce', run: (run) => safeLog(run.dryRun ? texts.DRY_RUN_START : texts.REAL_RUN_START) },
  { name: 'check source', run: (run) => checkSource(run.source, run.target) },
  { name: 'feature notice', run: () => printLines(texts.FEATURE_NOTICE, safeLog) },
  {
    name: 'preflight',
    async run(run) {
      const { analysis, minutes } = await runPreflight(run.source, console.log);
      const manual = manualHours(analysis);
      run.analysis = analysis;
      run.savings = calculateTimeSavings(manual, minutes);
      printLines(texts.valueBlockLines(manual, minutes, run.savings));
    },
  },
  { name: 'confirm', run: (run) => confirmStep(run, texts.IMPORTANT_NOTICE) },
  {
    name: 'plan routes',
    async run(run) {
      run.listing = await listProjectFiles(run.source);
      run.pageMoves = planPageMoves(run.listing.files);
      run.plan = await runRoutePass(run.source, renamedPageModules(run.pageMoves));
      run.problems.push(...(await routeProblems(run.source, run.plan.routes.length)));
      await run.files.createTargetFolder();
      run.stats.routesMigrated = run.plan.routes.length;
    },
  },
  { name: 'copy project', run: (run) => copyProject(run.source, run.target, run.listing!, run.files) },
  { name: 'remove vite files', run: (run) => removeViteFiles(run.target, run.files) },
  {
    name: 'postcss config',
    async run(run) {
      run.sourceFacts = await readSourceFacts(run.source);
      run.tailwind = run.sourceFacts?.tailwind ?? 3;
      await writePostcssConfig(run.target, run.sourceFacts, run.files);
    },
  },
  {
    name: 'package.json',
    async run(run) {
      run.rewrite = await updatePackageJson(run, run.tailwind);
      // Without a package.json to rewrite there is no project to go on with.
      if (run.rewrite === undefined || run.sourceFacts === undefined) return 'stop';
    },
  },
  { name: 'move pages', run: (run) => movePagesToComponents(run.target, run.pageMoves!, run.files) },
  { name: 'page pass', run: (run) => runPagePass(run, run.plan!) },
  { name: 'layout pass', run: (run) => runLayoutPass(run, run.plan!, run.analysis!, run.stats) },
  {
    name: 'remove App.css',
    async run(run) {
      const appCss = path.join(run.target, APP_CSS);
      if (await fs.pathExists(appCss)) await run.files.remove(appCss);
    },
  },
  { name: 'transform pass', run: (run) => runTransformPass(run, run.stats) },
  {
    name: 'keep imported packages',
    run: (run) => keepStillImportedPackages(run, run.sourceFacts!.manifest, run.tailwind, run.rewrite!),
  },
  { name: 'next config', run: (run) => writeNextConfig(run.target, run.rewrite!.wasModule, run.files) },
  { name: 'tsconfig', run: (run) => writeTsconfig(run) },
  { name: 'gitignore', run: (run) => writeGitignoreIfAbsent(run.target, run.files) },
  {
    name: 'manual checklist',
    async run(run) {
      run.checklist = await writeManualChecklist(run.source, run.target, run.files);
    },
  },
  {
    name: 'finish',
    async run(run) {
      if (run.dryRun) {
        console.log(texts.DRY_RUN_DONE);
        console.log('');
        run.logger.printSummary();
        return;
      }
      const report = checklistReportLines(run.checklist!);
      printClosingReport(run.shownTarget ?? run.target, run.stats, texts.valueBox(run.savings!), report);
      if (run.options.install) await installDependencies(run.target);
    },
  },
];

/**
 * Builds a Next.js App Router project in `target` from the Vite project in `source`. The source is
 * only read; a dry run records every change with the recorder and leaves the disk as it was.
 */
export function reactToNextjsMigrationEnhanced(
  source: string,
  target: string,
  options: MigrationOptions = {},
): Promise<RunOutcome> {
  return runSteps({ ...createRunState(source, target, options), tailwind: 3 }, ENHANCED_STEPS);
}
