import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { safeLog } from '../cli/safe-console.js';
import { askToProceed } from './confirm.js';
import { DryRunLogger } from './dry-run-logger.js';
import { createFileOperations, type FileOperations } from './file-operations.js';
import { runNpmInstall } from './install.js';
import { printClosingReport } from './lib/closing-report.js';
import { errorMessage } from '../cli/error-message.js';
import { printLines } from './lib/print-lines.js';
import { assertSeparateFolders } from './lib/separate-folders.js';
import { parsePackageJson, rewritePackageJson, serializeJson } from './package-json.js';
import {
  runLayoutPass,
  runPagePass,
  runPreflightPass,
  runRoutePass,
  runTransformPass,
  type RunContext,
} from './passes.js';
import { createMigrationStats } from './stats.js';
import * as texts from './texts.js';

export interface MigrationOptions {
  skipConfirmation?: boolean;
  install?: boolean;
  dryRun?: boolean;
}

/** Scaffolding that a Next.js project replaces; src/App.css goes only after the stylesheet pass has read it. */
const VITE_FILES = [
  'vite.config.ts',
  'vite.config.js',
  'src/main.tsx',
  'src/main.ts',
  'index.html',
  'postcss.config.js',
  'tsconfig.node.json',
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
];

const lines = (list: readonly string[]) => list.join('\n');

async function isDirectory(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isDirectory() ?? false;
}

async function isFile(entry: string): Promise<boolean> {
  return (await fs.stat(entry).catch(() => undefined))?.isFile() ?? false;
}

async function validateSource(source: string, target: string): Promise<void> {
  if (!(await fs.pathExists(source))) throw new Error(`Source directory ${source} does not exist`);
  if (!(await fs.pathExists(path.join(source, 'package.json')))) {
    throw new Error('Source directory must contain a package.json file');
  }
  await assertSeparateFolders(source, target);
}

/** Copies every file of the source project, listed once before the first copy. */
async function copyProject(source: string, target: string, files: FileOperations): Promise<void> {
  console.log(texts.COPY_HEADING);
  const listing = (await glob('**/*', { cwd: source, dot: true, ignore: COPY_EXCLUSIONS })).sort();
  for (const relative of listing) {
    const from = path.join(source, relative);
    // Folders are not copied as such, so empty ones are not reproduced.
    if (await isFile(from)) await files.copy(from, path.join(target, relative));
  }
}

async function removeViteFiles(target: string, files: FileOperations): Promise<void> {
  console.log(texts.VITE_CLEANUP_HEADING);
  for (const relative of VITE_FILES) {
    if (relative === APP_CSS) continue;
    const entry = path.join(target, relative);
    if (await fs.pathExists(entry)) await files.remove(entry);
  }
}

/** Rewrites package.json; gives whether the source was an ES module package, or undefined when there is none. */
async function updatePackageJson(context: RunContext): Promise<boolean | undefined> {
  const { source, target, dryRun, files } = context;
  console.log(texts.PACKAGE_JSON_HEADING);
  const targetFile = path.join(target, 'package.json');
  const sourceFile = path.join(source, 'package.json');
  const targetExists = await fs.pathExists(targetFile);
  const readFrom = !dryRun && targetExists ? targetFile : sourceFile;
  if (readFrom === sourceFile && !(await fs.pathExists(sourceFile))) {
    console.error(chalk.red(`❌ Package.json not found at source: ${sourceFile}`));
    return undefined;
  }
  if (dryRun || !targetExists) {
    await files.copy(sourceFile, targetFile);
    console.log(chalk.green(texts.PACKAGE_JSON_COPIED));
  }
  const { record, wasModule } = rewritePackageJson(parsePackageJson(await fs.readFile(readFrom, 'utf8'), readFrom));
  await files.write(targetFile, serializeJson(record));
  return wasModule;
}

/**
 * Moves the entries of one folder into another. A folder present on both sides is merged, so a
 * pages folder does not wipe out the components folder of the same name; a file replaces a file.
 */
async function moveEntriesInto(from: string, to: string, files: FileOperations): Promise<void> {
  for (const name of await fs.readdir(from)) {
    const entry = path.join(from, name);
    const destination = path.join(to, name);
    if ((await isDirectory(entry)) && (await isDirectory(destination))) await moveEntriesInto(entry, destination, files);
    else await files.move(entry, destination);
  }
}

/** Page components move aside: the App Router pages import them from src/components. */
async function movePagesToComponents(target: string, files: FileOperations): Promise<void> {
  console.log(texts.RESTRUCTURE_HEADING);
  const pages = path.join(target, 'src/pages');
  if (!(await fs.pathExists(pages))) return;
  await moveEntriesInto(pages, path.join(target, 'src/components'), files);
  await files.remove(pages);
}

async function writeNextConfig(target: string, wasModule: boolean, files: FileOperations): Promise<void> {
  console.log(texts.NEXT_CONFIG_HEADING);
  if (wasModule) console.log(chalk.blue(texts.NEXT_CONFIG_CJS_NOTE));
  const name = wasModule ? 'next.config.cjs' : 'next.config.js';
  await files.write(path.join(target, name), lines(texts.NEXT_CONFIG_LINES));
}

async function writeTsconfig(context: RunContext): Promise<void> {
  const { source, target, dryRun, logger, files } = context;
  console.log(texts.TSCONFIG_HEADING);
  const exclude = ['node_modules'];
  if ((await isDirectory(path.join(source, 'supabase'))) || (await isDirectory(path.join(target, 'supabase')))) {
    exclude.push('supabase');
    console.log(chalk.blue(texts.SUPABASE_NOTE));
    if (dryRun) logger.logModify('tsconfig.json', texts.SUPABASE_DETAILS);
  }
  await files.write(path.join(target, 'tsconfig.json'), serializeJson(texts.tsconfigRecord(exclude)));
}

async function writeGitignoreIfAbsent(target: string, files: FileOperations): Promise<void> {
  console.log(texts.FINAL_CLEANUP_HEADING);
  const gitignore = path.join(target, '.gitignore');
  if (!(await fs.pathExists(gitignore))) await files.write(gitignore, lines(texts.GITIGNORE_LINES));
}

async function installDependencies(target: string): Promise<void> {
  console.log(chalk.cyan(texts.INSTALL_HEADING));
  try {
    await runNpmInstall(target);
    console.log(chalk.green(texts.INSTALL_DONE));
  } catch (error) {
    console.error(chalk.red(texts.INSTALL_FAILED), errorMessage(error));
  }
}

/**
 * Builds a Next.js App Router project in `target` from the Vite project in `source`. The source is
 * only read; a dry run records every change with the recorder and leaves the disk as it was.
 */
export async function reactToNextjsMigrationEnhanced(
  source: string,
  target: string,
  options: MigrationOptions = {},
): Promise<void> {
  const dryRun = options.dryRun === true;
  const logger = new DryRunLogger();
  const files = createFileOperations(target, dryRun, logger);
  const context: RunContext = { source, target, dryRun, logger, files };
  safeLog(dryRun ? texts.DRY_RUN_START : texts.REAL_RUN_START);

  await validateSource(source, target);
  printLines(texts.FEATURE_NOTICE, safeLog);

  const { analysis, savings } = await runPreflightPass(source);

  if (!options.skipConfirmation && !dryRun) {
    printLines(texts.IMPORTANT_NOTICE);
    // Declining ends the run before anything is written.
    if (!(await askToProceed())) return;
  }

  const plan = await runRoutePass(source);
  await files.createTargetFolder();
  const stats = createMigrationStats(plan.routes.length);

  await copyProject(source, target, files);
  await removeViteFiles(target, files);
  await files.write(path.join(target, 'postcss.config.cjs'), lines(texts.POSTCSS_CONFIG_LINES));
  const wasModule = await updatePackageJson(context);
  if (wasModule === undefined) return;
  await movePagesToComponents(target, files);

  await runPagePass(context, plan);
  await runLayoutPass(context, plan, analysis, stats);
  const appCss = path.join(target, APP_CSS);
  if (await fs.pathExists(appCss)) await files.remove(appCss);
  await runTransformPass(context, stats);

  await writeNextConfig(target, wasModule, files);
  await writeTsconfig(context);
  await writeGitignoreIfAbsent(target, files);

  if (dryRun) {
    console.log(texts.DRY_RUN_DONE);
    console.log('');
    logger.printSummary();
    return;
  }
  printClosingReport(target, stats, texts.valueBox(savings));
  if (options.install) await installDependencies(target);
}
