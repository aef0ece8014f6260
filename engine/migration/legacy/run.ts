import { safeLog } from '../../kernel/safe-console.js';
import * as legacy from './texts.js';
import { copyProject } from './copy-project.js';
import { moveFoldersUnderSrc } from './folders-under-src.js';
import type { LegacyRun } from './run-state.js';
import { keepImportedPackages, updatePackageJson } from './package-json-step.js';
import { migratePages } from './pages.js';
import { printLegacyReport } from './report.js';
import { createRootLayout } from './root-layout.js';
import { generateRoutes, readRoutes } from './routes.js';
import { transformSources } from './transform-sources.js';
import { writeTsconfigAndGlobals } from './tsconfig-and-globals.js';
import { finalCleanup, removeViteConfig, removeViteFiles } from './vite-cleanup.js';
import { printLines } from '../lib/print-lines.js';
import { createRunState, hasProblems, runSteps, type MigrationOptions, type RunOutcome, type Step } from '../run-core.js';
import { checkSource } from '../steps/check-source.js';
import { confirmStep } from '../steps/confirm-step.js';
import { installDependencies as installWith } from '../steps/install-step.js';
import { runPreflight } from '../steps/preflight.js';
import { choosePackageManagerStep } from '../steps/package-manager-step.js';
import { checkWorkspaceRanges } from '../steps/workspace-step.js';
import type { PackageManager } from '../package-manager.js';
import path from 'node:path';
import * as texts from '../texts.js';

export { isExcludedFromCopy } from './copy-project.js';
export { rewriteLegacyPackageJson } from './package-json-step.js';

export function installDependencies(target: string, manager: PackageManager = 'npm'): Promise<void> {
  return installWith(target, manager, legacy.INSTALL_TEXTS);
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
  { name: 'announce', run: (run) => safeLog(run.dryRun ? legacy.DRY_RUN_START : legacy.REAL_RUN_START) },
  {
    name: 'read routes',
    async run(run) {
      run.routes = await readRoutes(run.source);
      await run.files.createTargetFolder();
    },
  },
  { name: 'copy project', run: copyProject },
  {
    name: 'package manager',
    async run(run) {
      // The copy takes every file; the lock files of other tools go again.
      for (const lock of (await choosePackageManagerStep(run)).otherLocks) await run.files.remove(path.join(run.target, lock));
    },
  },
  { name: 'remove vite files', run: removeViteFiles },
  { name: 'tsconfig and globals.css', run: writeTsconfigAndGlobals },
  { name: 'remove vite config', run: removeViteConfig },
  {
    name: 'package.json',
    async run(run) {
      run.manifest = await updatePackageJson(run);
      await checkWorkspaceRanges(run, run.manifest);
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
        safeLog(hasProblems(run) ? texts.DRY_RUN_ENDS_WITH_PROBLEMS : legacy.DRY_RUN_DONE);
        run.logger.printSummary();
        return;
      }
      await printLegacyReport(run, run.analysis!, run.shownTarget ?? run.target);
      if (run.options.install) await installDependencies(run.target, run.packageManager);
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
