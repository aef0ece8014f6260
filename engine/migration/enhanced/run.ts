import { entryModule, type DiscoveredRoutes, type EntryEffects } from '../../app-router/discover/index.js';
import { safeLog } from '../../kernel/safe-console.js';
import { calculateTimeSavings, type ProjectAnalysis, type TimeSavings } from '../analysis.js';
import { checklistReportLines } from './texts.js';
import {
  readSourceFacts,
  writeGitignoreIfAbsent,
  writeNextConfig,
  writePostcssConfig,
  writeJsconfig,
  writeTsconfig,
  type SourceFacts,
} from './config-files.js';
import { copyProject, listProjectFiles, unreadableSourceProblems, type ProjectListing } from './copy-project.js';
import { writeEslintConfig } from './eslint-config.js';
import { writeOxlintConfig } from './oxlint-config.js';
import { keepStillImportedPackages, updatePackageJson } from './package-json-step.js';
import { movePagesToComponents, routeProblems } from './pages.js';
import { rewriteMovedPageImports } from './moved-page-imports-step.js';
import { APP_FILES, removeAppCss, removesViteFile, removeViteFiles } from './vite-cleanup.js';
import { closingHeading, printClosingReport } from '../lib/closing-report.js';
import { planPageMoves, renamedPageModules } from './page-moves.js';
import { keepAppFileAside } from './keep-app-file.js';
import { printLines } from '../lib/print-lines.js';
import { scanManualChecklist, writeManualChecklist } from './manual-checklist.js';
import type { ChecklistEntry } from './texts.js';
import { CURRENT_NEXT_MAJOR, type NextMajor } from '../next-major.js';
import { inProjectLanguage, readProjectLanguage, type ProjectLanguage } from '../lib/project-language.js';
import type { TailwindMajor } from '../../kernel/package-manifest.js';
import type { PackageJsonRewrite, ProjectFacts } from '../package-json.js';
import { planRoutes, readRoutes, runLayoutPass, runPagePass, type RoutePlan } from './passes.js';
import {
  createRunState,
  hasProblems,
  runSteps,
  startEarly,
  type EarlyWork,
  type MigrationOptions,
  type RunOutcome,
  type RunState,
  type Step,
} from '../run-core.js';
import { checkSource } from '../steps/check-source.js';
import { confirmStep } from '../steps/confirm-step.js';
import { installDependencies as installWith } from '../steps/install-step.js';
import { manualHours, runPreflight } from '../steps/preflight.js';
import { choosePackageManagerStep } from '../steps/package-manager-step.js';
import { checkWorkspaceRanges, type WorkspaceFindings } from '../steps/workspace-step.js';
import type { PackageManager } from '../package-manager.js';
import { runTransformPass } from './transform-pass.js';
import { writeViteStandIns } from './vite-stand-ins-step.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { typescriptMajor } from '../typescript-line.js';

export type { MigrationOptions, RunOutcome } from '../run-core.js';

export function installDependencies(target: string, manager: PackageManager = 'npm'): Promise<void> {
  return installWith(target, manager, shared.INSTALL_TEXTS);
}

/** What the enhanced run's steps hand on to each other. */
interface EnhancedRun extends RunState {
  analysis?: ProjectAnalysis;
  savings?: TimeSavings;
  listing?: ProjectListing;
  pageMoves?: ReadonlyMap<string, string>;
  plan?: RoutePlan;
  discovered?: DiscoveredRoutes;
  entryImports?: EntryEffects['imports'];
  sourceFacts?: SourceFacts;
  tailwind?: TailwindMajor;
  rewrite?: PackageJsonRewrite;
  /** Lock files of another tool than the one that installs the migrated app: not copied. */
  otherLocks?: readonly string[];
  workspace?: WorkspaceFindings;
  copy?: EarlyWork<void>;
  checklistScan?: EarlyWork<ChecklistEntry[]>;
  checklist?: ChecklistEntry[];
}

/** A checklist entry at a "file:line" place of the route pass. */
function entryAt(kind: ChecklistEntry['kind'], at: string, name?: string): ChecklistEntry {
  const split = at.lastIndexOf(':');
  return { kind, file: at.slice(0, split), line: Number(at.slice(split + 1)), ...(name === undefined ? {} : { name }) };
}

/** The route declarations the route pass could not read, and the modules the entry ran for their effect: each left by hand. */
function routePassEntries(discovered: DiscoveredRoutes | undefined, imports: EntryEffects['imports'] = []): ChecklistEntry[] {
  return [
    ...(discovered?.notes ?? []).map((note) => entryAt('unread-route', note.at)),
    ...imports.map(({ at, specifier }) => entryAt('entry-import', at, specifier)),
  ];
}

/** Routes read from elsewhere leave App.tsx (or App.jsx) in place unless its component became the providers. */
function keptAppFiles(run: EnhancedRun): Set<string> {
  const discovered = run.discovered;
  return new Set(discovered === undefined ? [] : APP_FILES.filter((file) => discovered.shellFile !== file));
}

/** The planned files in the app's language. */
function inLanguage(plan: RoutePlan, language: ProjectLanguage): RoutePlan {
  return { ...plan, files: plan.files.flatMap((file) => inProjectLanguage(file, language) ?? []) };
}

const nextMajor = (run: EnhancedRun): NextMajor => run.options.nextMajor ?? CURRENT_NEXT_MAJOR;

/** What the package.json rewrite needs to know beyond the manifest. */
function projectFacts(run: EnhancedRun): ProjectFacts {
  return {
    tailwind: run.tailwind,
    nextMajor: nextMajor(run),
    ownEslintConfig: run.sourceFacts?.eslintConfig !== undefined,
    packageManager: run.packageManager,
    javaScript: run.language === 'javascript',
    linter: run.sourceFacts?.linter,
  };
}

/** The enhanced run, step by step; each step prints its own heading. */
const ENHANCED_STEPS: ReadonlyArray<Step<EnhancedRun>> = [
  { name: 'announce', run: (run) => safeLog(run.dryRun ? shared.DRY_RUN_START : shared.REAL_RUN_START) },
  { name: 'check source', run: (run) => checkSource(run.source, run.target) },
  { name: 'feature notice', run: () => printLines(shared.FEATURE_NOTICE, safeLog) },
  {
    name: 'preflight',
    async run(run) {
      const { analysis, minutes } = await runPreflight(run.source, safeLog);
      const manual = manualHours(analysis);
      run.analysis = analysis;
      run.savings = calculateTimeSavings(manual, minutes);
      printLines(texts.valueBlockLines(manual, minutes, run.savings));
    },
  },
  { name: 'confirm', run: (run) => confirmStep(run, shared.IMPORTANT_NOTICE) },
  {
    name: 'package manager',
    async run(run) {
      run.otherLocks = (await choosePackageManagerStep(run)).otherLocks;
    },
  },
  {
    name: 'plan routes',
    async run(run) {
      const all = await listProjectFiles(run.source);
      const listing = { ...all, files: all.files.filter((file) => !run.otherLocks!.includes(file)) };
      run.listing = listing;
      run.problems.push(...unreadableSourceProblems(listing));
      run.pageMoves = planPageMoves(listing.files);
      const app = await readRoutes(run.source);
      await run.files.createTargetFolder();
      // With routes that read, a real copy starts now: it waits on the disk while they are planned, and
      // prints at its own step. A dry run's copy only records, each record printed at once: it keeps its step.
      const copy = (print: (...values: unknown[]) => void) => copyProject(run.source, run.target, listing, run.files, print);
      run.copy = run.dryRun ? { finish: () => copy(safeLog) } : startEarly(run, copy);
      run.discovered = app?.discovered;
      run.entryImports = app?.effects.imports ?? [];
      run.language = await readProjectLanguage(run.source);
      run.plan = inLanguage(await planRoutes(run.source, app, renamedPageModules(run.pageMoves), run.options.clientOnly === true), run.language);
      run.problems.push(...(await routeProblems(run.source, run.plan.routes.length, entryModule(run.source), run.discovered?.notes)));
      run.stats.routesMigrated = run.plan.routes.length;
    },
  },
  { name: 'copy project', run: (run) => run.copy!.finish() },
  {
    name: 'remove vite files',
    run: (run) => removeViteFiles(run.target, run.files, keptAppFiles(run)),
  },
  {
    name: 'postcss config',
    async run(run) {
      run.sourceFacts = await readSourceFacts(run.source);
      run.tailwind = run.sourceFacts === undefined ? 3 : run.sourceFacts.tailwind;
      // Without Tailwind no PostCSS config is written, and the app's own stays where it is.
      if (run.tailwind !== undefined) for (const name of texts.POSTCSS_CONFIG_NAMES) await keepAppFileAside(run, name);
      await writePostcssConfig(run.target, run.sourceFacts, run.files);
    },
  },
  {
    name: 'package.json',
    async run(run) {
      run.rewrite = await updatePackageJson(run, projectFacts(run));
      // Without a package.json to rewrite there is no project to go on with.
      if (run.rewrite === undefined || run.sourceFacts === undefined) return 'stop';
      run.workspace = await checkWorkspaceRanges(run, run.rewrite.record);
    },
  },
  { name: 'move pages', run: (run) => movePagesToComponents(run.target, run.pageMoves!, run.files) },
  {
    name: 'moved page imports',
    run: (run) => rewriteMovedPageImports(run, run.listing!.files, run.pageMoves!, (file) => removesViteFile(file, keptAppFiles(run))),
  },
  { name: 'page pass', run: (run) => runPagePass(run, run.plan!) },
  { name: 'layout pass', run: (run) => runLayoutPass(run, run.plan!, run.analysis!, run.stats, run.discovered) },
  { name: 'remove App.css', run: (run) => removeAppCss(run.target, run.files) },
  {
    name: 'transform pass',
    run(run) {
      // The scan for what is left by hand reads the source, which no step changes: its reads fill the
      // codemods' pauses.
      const routeFiles = new Set(run.discovered?.routeFiles);
      run.checklistScan = startEarly(run, () => scanManualChecklist(run.source, routeFiles));
      const layoutModules = run.plan!.layoutModules && new Set(run.plan!.layoutModules);
      return runTransformPass(run, run.stats, layoutModules);
    },
  },
  { name: 'vite stand-ins', run: (run) => writeViteStandIns(run, run.listing!.files, run.pageMoves!) },
  {
    name: 'keep imported packages',
    run: (run) => keepStillImportedPackages(run, run.sourceFacts!.manifest, projectFacts(run), run.rewrite!),
  },
  {
    name: 'next config',
    async run(run) {
      for (const name of texts.NEXT_CONFIG_NAMES) await keepAppFileAside(run, name);
      await writeNextConfig(run.target, run.rewrite!.wasModule, nextMajor(run), run.files, run.workspace!.transpilePackages);
    },
  },
  {
    name: 'eslint config',
    run: (run) => (run.sourceFacts!.linter === 'oxlint' ? undefined : writeEslintConfig(run, nextMajor(run), run.sourceFacts!.eslintConfig, run.plan!.appDir)),
  },
  {
    name: 'oxlint config',
    run: (run) => (run.sourceFacts!.linter === 'eslint' ? undefined : writeOxlintConfig(run, run.sourceFacts!.manifest)),
  },
  {
    name: 'tsconfig',
    async run(run) {
      if (run.language === 'javascript') return writeJsconfig(run);
      await keepAppFileAside(run, 'next-env.d.ts');
      await writeTsconfig(run, run.discovered?.routeFiles, run.plan!.appDir, typescriptMajor(run.sourceFacts?.manifest));
    },
  },
  { name: 'gitignore', run: (run) => writeGitignoreIfAbsent(run.target, run.files) },
  {
    name: 'manual checklist',
    async run(run) {
      run.checklist = [
        ...(await run.checklistScan!.finish()),
        ...routePassEntries(run.discovered, run.entryImports),
        ...run.plan!.notes,
        ...run.workspace!.unresolved.map(({ kind, line, name, range }) => ({
          kind: kind === 'path' ? ('path-range' as const) : ('workspace-range' as const),
          file: 'package.json',
          line,
          name: `${name} ${range}`,
        })),
      ];
      await writeManualChecklist(run.checklist, run.target, run.files);
    },
  },
  {
    name: 'finish',
    async run(run) {
      if (run.dryRun) {
        safeLog(hasProblems(run) ? shared.DRY_RUN_ENDS_WITH_PROBLEMS : shared.DRY_RUN_DONE);
        safeLog('');
        run.logger.printSummary();
        return;
      }
      const report = checklistReportLines(run.checklist!);
      printClosingReport(run.shownTarget ?? run.target, run.stats, texts.valueBox(run.savings!), report, run.packageManager, closingHeading(run));
      if (run.options.install) await installDependencies(run.target, run.packageManager);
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
  return runSteps(createRunState(source, target, options), ENHANCED_STEPS);
}
