import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { isRecord, parsePackageJson, type JsonRecord } from '../../kernel/package-manifest.js';
import * as legacy from './texts.js';
import { importedPackages } from '../lib/imported-packages.js';
import { CURRENT_NEXT_MAJOR, type NextMajor } from '../next-major.js';
import { nextRange, nextScripts, serializeJson } from '../package-json.js';
import { dropOtherManagerField } from '../package-manager.js';
import type { LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

/** What the legacy rewrite adds: the chosen Next line first, then React. */
function addedDependencies(major: NextMajor): Array<[string, string]> {
  return [['next', nextRange(major)], ...legacy.DEPENDENCIES_TO_ADD];
}

/**
 * The legacy package.json rewrite: the four Next.js scripts replace all others, Vite, React Router
 * and a few client libraries go, and next, react and react-dom are set. The input is left untouched.
 */
export function rewriteLegacyPackageJson(
  manifest: JsonRecord,
  keep: readonly string[] = [],
  major: NextMajor = CURRENT_NEXT_MAJOR,
): JsonRecord {
  const record = structuredClone(manifest);
  const lint = nextScripts(major).find(([name]) => name === 'lint')![1];
  record.scripts = { ...legacy.SCRIPTS, lint };
  const removed = legacy.PACKAGES_TO_REMOVE.filter((name) => !keep.includes(name));
  for (const key of ['dependencies', 'devDependencies']) {
    const deps = record[key];
    if (isRecord(deps)) for (const name of removed) delete deps[name];
  }
  const dependencies = isRecord(record.dependencies) ? record.dependencies : {};
  for (const [name, range] of addedDependencies(major)) dependencies[name] = range;
  record.dependencies = dependencies;
  return record;
}

/** Rewrites the copied package.json; gives the rewritten record, or undefined in a dry run. */
export async function updatePackageJson({ target, dryRun, logger, files, options, packageManager }: LegacyRun): Promise<JsonRecord | undefined> {
  safeLog(legacy.PACKAGE_JSON_HEADING);
  const major = options.nextMajor ?? CURRENT_NEXT_MAJOR;
  if (dryRun) {
    for (const [name] of addedDependencies(major)) logger.logDependencyChange(name, 'dependency', 'add');
    return undefined;
  }
  const manifestPath = path.join(target, 'package.json');
  const manifest = rewriteLegacyPackageJson(parsePackageJson(await fs.readFile(manifestPath, 'utf8'), manifestPath), [], major);
  dropOtherManagerField(manifest, packageManager);
  await files.write(manifestPath, serializeJson(manifest));
  return manifest;
}

/**
 * Puts back the packages that the rewrite removed but the written sources still import (a router
 * conversion that failed, a query client outside App.tsx), so the project can be installed and built.
 */
export async function keepImportedPackages({ source, target, files, options }: LegacyRun): Promise<void> {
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
  for (const name of keep) safeLog(chalk.yellow(legacy.keptPackage(name)));
  await files.write(path.join(target, 'package.json'), serializeJson(rewriteLegacyPackageJson(original, keep, options.nextMajor)));
}
