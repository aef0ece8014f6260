import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { parsePackageJson } from '../../kernel/package-manifest.js';
import { importedPackages } from '../lib/imported-packages.js';
import {
  keptOnlyIfImported,
  rewritePackageJson,
  serializeJson,
  type PackageJsonRewrite,
  type RaisedRange,
  type ProjectFacts,
} from '../package-json.js';
import type { RunContext } from '../run-core.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { safeLog, safeError } from '../../kernel/safe-console.js';

/** Rewrites package.json; gives the rewrite, or undefined when there is no package.json to read. */
export async function updatePackageJson(context: RunContext, facts: ProjectFacts): Promise<PackageJsonRewrite | undefined> {
  const { source, target, dryRun, files } = context;
  safeLog(shared.PACKAGE_JSON_HEADING);
  const targetFile = path.join(target, 'package.json');
  const sourceFile = path.join(source, 'package.json');
  const targetExists = await fs.pathExists(targetFile);
  if (!(await fs.pathExists(sourceFile))) {
    safeError(chalk.red(`❌ Package.json not found at source: ${sourceFile}`));
    return undefined;
  }
  if (dryRun || !targetExists) {
    await files.copy(sourceFile, targetFile);
    safeLog(chalk.green(texts.PACKAGE_JSON_COPIED));
  }
  // Read at the source even once copied: a fault in it is the source's to mend, so named there.
  const rewrite = rewritePackageJson(parsePackageJson(await fs.readFile(sourceFile, 'utf8'), sourceFile), facts);
  await files.write(targetFile, serializeJson(rewrite.record));
  // A package that stays only if the migrated files import it is reported once that is known; a dry
  // run never knows, so it reports every change now.
  printRaised(rewrite.raised.filter(({ name }) => dryRun || !keptOnlyIfImported(name)));
  return rewrite;
}

/**
 * Once the codemods have run, a package they could not convert away (a router import left in
 * place) goes back into package.json. Only a real run has migrated files to look at; a dry run
 * has recorded package.json already.
 */
export async function keepStillImportedPackages(
  context: RunContext,
  manifest: Record<string, unknown>,
  facts: ProjectFacts,
  first: PackageJsonRewrite,
): Promise<void> {
  if (context.dryRun) return;
  safeLog(texts.DEPENDENCIES_CHECKED_HEADING);
  const imported = await importedPackages(context.target);
  const final = rewritePackageJson(manifest, { ...facts, importedPackages: imported });
  printRaised(final.raised.filter(({ name }) => keptOnlyIfImported(name)));
  const text = serializeJson(final.record);
  if (text === serializeJson(first.record)) return;
  const before = new Set(declaredNames(first.record));
  for (const name of declaredNames(final.record)) if (!before.has(name)) safeLog(chalk.yellow(texts.DEPENDENCY_KEPT_NOTE(name)));
  await context.files.write(path.join(context.target, 'package.json'), text);
}

function printRaised(raised: readonly RaisedRange[]): void {
  for (const change of raised) safeLog(chalk.yellow(texts.RANGE_RAISED_NOTE(change)));
}

function declaredNames(record: Record<string, unknown>): string[] {
  return ['dependencies', 'devDependencies'].flatMap((key) => Object.keys((record[key] as object | undefined) ?? {}));
}
