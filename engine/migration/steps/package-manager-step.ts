import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { isRecord, parsePackageJson } from '../../kernel/package-manifest.js';
import { safeLog } from '../../kernel/safe-console.js';
import {
  choosePackageManager,
  LOCK_FILES,
  managerOfField,
  MARKER_FILES,
  type PackageManager,
  type PackageManagerChoice,
  type PackageManagerFacts,
} from '../package-manager.js';
import type { RunState } from '../run-core.js';
import * as texts from '../texts.js';
import { findWorkspace } from '../workspace.js';

/**
 * Chooses the tool that installs the migrated app and says why. The lock files of other tools are named
 * as left out: the chosen one writes its own, and a second lock beside it would only mislead.
 */
export async function choosePackageManagerStep(run: RunState): Promise<PackageManagerChoice> {
  const own = await readPackageManagerFacts(run.source, run.options.packageManager);
  // An app of a workspace often has none of them: the lock and the field sit at the workspace's root.
  const undecided = own.option === undefined && own.field === undefined && own.lockFiles.length === 0 && own.markerFiles!.length === 0;
  const workspace = undecided ? await findWorkspace(run.source) : undefined;
  const facts = workspace === undefined ? own : await readPackageManagerFacts(workspace.root);
  const choice = choosePackageManager(facts);
  // Only the app's own locks are copied.
  if (workspace !== undefined) choice.otherLocks = [];
  run.packageManager = choice.manager;
  // The files that named the tool: its locks, else the marker that did.
  const locks = facts.lockFiles.filter((lock) => LOCK_FILES[lock] === choice.manager);
  const evidence = locks.length > 0 ? locks : facts.markerFiles!.filter((file) => MARKER_FILES[file] === choice.manager);
  const reason = texts.PACKAGE_MANAGER_REASON(choice.by, evidence);
  safeLog(chalk.blue(texts.PACKAGE_MANAGER_CHOSEN(choice.manager, workspace === undefined ? reason : texts.OF_WORKSPACE(reason, workspace.root))));
  if (choice.locksDisagree) safeLog(chalk.yellow(texts.LOCKS_DISAGREE(facts.lockFiles, choice.manager)));
  for (const lock of choice.otherLocks) safeLog(chalk.yellow(texts.OTHER_LOCK_LEFT_OUT(lock, choice.manager)));
  if (workspace === undefined && facts.field !== undefined && managerOfField(facts.field) !== choice.manager) {
    safeLog(chalk.yellow(texts.MANAGER_FIELD_DROPPED(String(facts.field), choice.manager)));
  }
  return choice;
}

/** Reads the facts of the app in `source`: its `packageManager` field and the lock files at its root. */
async function readPackageManagerFacts(source: string, option?: PackageManager): Promise<PackageManagerFacts> {
  const lockFiles: string[] = [];
  for (const name of Object.keys(LOCK_FILES)) if (await fs.pathExists(path.join(source, name))) lockFiles.push(name);
  const markerFiles: string[] = [];
  for (const name of Object.keys(MARKER_FILES)) if (await fs.pathExists(path.join(source, name))) markerFiles.push(name);
  let field: unknown;
  try {
    const file = path.join(source, 'package.json');
    const manifest = parsePackageJson(await fs.readFile(file, 'utf8'), file);
    field = isRecord(manifest) ? manifest.packageManager : undefined;
  } catch {
    // The package.json step reports a missing or unreadable manifest in its own words.
  }
  return { option, field, lockFiles, markerFiles };
}
