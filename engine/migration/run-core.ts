import { DryRunLogger } from './dry-run-logger.js';
import { createFileOperations, type FileOperations } from './file-operations.js';
import { createMigrationStats, type MigrationStats } from './stats.js';
import type { NextMajor } from './next-major.js';
import type { PackageManager } from './package-manager.js';
import type { ProjectLanguage } from './lib/project-language.js';
import { safeLog } from '../kernel/safe-console.js';

/**
 * How a run ended: declined at the question (nothing written), or finished, with what it could not
 * do (files that failed to transform, routes it found none of), each naming its file.
 */
export type RunOutcome = { declined: true } | { declined: false; problems: string[]; packageManager?: PackageManager };

export interface MigrationOptions {
  skipConfirmation?: boolean;
  install?: boolean;
  dryRun?: boolean;
  /** Every page, layout and the providers load in the browser only, as a single-page app's did. */
  clientOnly?: boolean;
  /** The folder named in printed lines when the run writes into a staging folder in its place. */
  displayTarget?: string;
  /** The Next.js major the project moves to; the current one when not given. */
  nextMajor?: NextMajor;
  /** The package manager the user chose; else the app's own is found. */
  packageManager?: PackageManager;
  /** The caller installs the dependencies once the run has ended. */
  installAfter?: boolean;
}

/** What every step of one run works with: the folders, the mode, the one file layer and the counters. */
export interface RunContext {
  source: string;
  target: string;
  dryRun: boolean;
  logger: DryRunLogger;
  files: FileOperations;
  /** The target as the user named it, for printed paths, when the run writes in a staging folder. */
  shownTarget?: string;
  /** The app's language, once read: what it is decides the form of every generated module. */
  language?: ProjectLanguage;
}

export interface RunState extends RunContext {
  options: MigrationOptions;
  stats: MigrationStats;
  /** The user said no at the question: nothing was written. */
  declined: boolean;
  /** What the run could not migrate, besides the files the transforms failed on. */
  problems: string[];
  /** Work started ahead of its step (`startEarly`), which the run waits for however it ends. */
  early: Promise<unknown>[];
  /** The tool that installs the migrated app, once the run has chosen it. */
  packageManager?: PackageManager;
}

/** A step may end the run early (a declined question, a project without a package.json). */
export type StepResult = void | 'stop';

export interface Step<S extends RunState> {
  name: string;
  run(state: S): Promise<StepResult> | StepResult;
}

export function createRunState(source: string, target: string, options: MigrationOptions): RunState {
  const dryRun = options.dryRun === true;
  const logger = new DryRunLogger();
  return {
    source,
    target,
    dryRun,
    logger,
    // Every write of the run goes through here: a dry run records it, a real run makes it.
    files: createFileOperations(target, dryRun, logger),
    shownTarget: options.displayTarget,
    options,
    stats: createMigrationStats(0),
    declined: false,
    problems: [],
    early: [],
  };
}

/** Work started ahead of the step that owns it; that step calls `finish`. */
export interface EarlyWork<T> {
  /** Prints what the work has printed so far (later lines print as they come) and waits for it. */
  finish(): Promise<T>;
}

/**
 * Starts `work` now, so its waits on the disk overlap the steps before its own. What it prints is
 * held until its step, so the lines read as if it ran there; a failure surfaces there too.
 */
export function startEarly<T>(state: RunState, work: (print: (...values: unknown[]) => void) => Promise<T>): EarlyWork<T> {
  let held: unknown[][] | undefined = [];
  const done = work((...values) => (held ? held.push(values) : safeLog(...values)));
  // Met where its step awaits it; until then a failure is no unhandled one.
  done.catch(() => undefined);
  state.early.push(done);
  return {
    finish() {
      for (const values of held ?? []) safeLog(...values);
      held = undefined;
      return done;
    },
  };
}

/** Whether the run has met a problem that ends it with status 1 (the closing lines must not read as success). */
export function hasProblems(state: RunState): boolean {
  return state.problems.length > 0 || state.stats.failures.length > 0;
}

/** Runs the steps in order until one stops the run; the outcome comes from what they left in the state. */
export async function runSteps<S extends RunState>(state: S, steps: ReadonlyArray<Step<S>>): Promise<RunOutcome> {
  try {
    for (const step of steps) {
      if ((await step.run(state)) === 'stop') break;
    }
  } finally {
    // Nothing the run started may go on writing once it has ended (and its target is kept or removed).
    await Promise.allSettled(state.early);
  }
  if (state.declined) return { declined: true };
  const problems = [...state.problems, ...state.stats.failures];
  return state.packageManager === undefined ? { declined: false, problems } : { declined: false, problems, packageManager: state.packageManager };
}
