import chalk from 'chalk';
import { assertReplaceable, replaceFile } from '../kernel/replace-file.js';
import fs from 'fs-extra';
import path from 'node:path';
import {
  applyTransformations,
  isTransformationType,
  TRANSFORMATION_TYPES,
  type FailedTransform,
  type TransformationType,
  type TransformResult,
} from './registry.js';
import { importsRouterCompat, ROUTER_COMPAT_FILE } from '../transforms/index.js';
import { bareParse } from '../transforms/lib/bare-parse.js';
import { fileExtension, isTypedExtension, javaScriptPath, parserKind } from '../transforms/lib/file-extension.js';
import { errorMessage } from '../kernel/error-message.js';
import * as texts from './texts.js';
import { readRegularFile } from '../kernel/read-regular-file.js';
import { safeLog, safeError } from '../kernel/safe-console.js';

export interface FileConversionOptions {
  outputPath?: string;
  /** Type names, or "all" for every registered transformation. */
  transformations?: string[];
  enhanced?: boolean;
  dryRun?: boolean;
  showDiff?: boolean;
}

export type FileConversionResult =
  | {
      success: true;
      inputPath: string;
      outputPath: string;
      originalContent: string;
      transformedContent: string;
      changes: boolean;
      transformationsApplied: number;
      results: TransformResult[];
    }
  | { success: false; errors: FailedTransform[] };

/** "all" stands for the whole registry in its order; otherwise every name must be a registered one. */
function resolveTransformationTypes(names: string[]): TransformationType[] {
  if (names.includes('all')) return [...TRANSFORMATION_TYPES];
  const invalid = names.filter((name) => !isTransformationType(name));
  if (invalid.length > 0) throw new Error(`Invalid transformation types: ${invalid.join(', ')}`);
  return names as TransformationType[];
}

/**
 * Converts one file through the chosen transformations and writes the result in place or to
 * `outputPath`. When any transformation fails nothing is written and the result is a failure.
 */
export async function convertSingleFile(
  inputPath: string,
  options: FileConversionOptions = {},
): Promise<FileConversionResult> {
  const { outputPath, transformations = ['all'], enhanced = true, dryRun = false, showDiff = false } = options;
  if (!(await fs.pathExists(inputPath))) throw new Error(`Input file does not exist: ${inputPath}`);
  // A FIFO or a device would block the read, and replacing it in place would turn it into a file.
  const originalContent = await readRegularFile(inputPath, 'utf8');
  const types = resolveTransformationTypes(transformations);
  assertParses(inputPath, originalContent);

  safeLog(chalk.cyan(texts.convertingFile(path.basename(inputPath))));
  safeLog(chalk.gray(texts.transformationsLine(types)));
  safeLog(chalk.gray(texts.enhancedModeLine(enhanced)));

  const chain = applyTransformations(originalContent, types, inputPath, enhanced);

  const errors = chain.results.filter((result): result is FailedTransform => !result.success);
  if (errors.length > 0) {
    safeError(chalk.red(texts.transformationsFailed(errors.length)));
    for (const failure of errors) safeError(chalk.red(texts.failedTransformationLine(failure.transformationApplied, failure.error)));
    return { success: false, errors };
  }

  reportChanges(chain.results, chain.transformationsApplied, chain.changes);
  if (importsRouterCompat(chain.content) && !importsRouterCompat(originalContent)) {
    // A JavaScript file is pointed at the module's JavaScript form, the one a migration of its app writes.
    const compatFile = isTypedExtension(fileExtension(inputPath)) ? ROUTER_COMPAT_FILE : javaScriptPath(ROUTER_COMPAT_FILE);
    safeLog(chalk.yellow(texts.ROUTER_COMPAT_NOTE(compatFile)));
  }

  if (dryRun) {
    await assertReplaceable(outputPath ?? inputPath);
    safeLog(chalk.blue(texts.DRY_RUN_NOTE));
    if (showDiff && chain.changes) {
      safeLog(chalk.blue(texts.ORIGINAL_MARKER));
      safeLog(originalContent);
      safeLog(chalk.blue(texts.TRANSFORMED_MARKER));
      safeLog(chain.content);
    }
  } else if (chain.changes || outputPath) {
    // An output file is written even when nothing changed, so it always holds the converted text.
    const target = outputPath ?? inputPath;
    await fs.ensureDir(path.dirname(target));
    await replaceFile(target, chain.content);
    const saved = outputPath ? `💾 Converted file saved to: ${outputPath}` : `💾 File updated in place: ${inputPath}`;
    safeLog(chalk.green(saved));
  }

  return {
    success: true,
    inputPath,
    outputPath: outputPath ?? inputPath,
    originalContent,
    transformedContent: chain.content,
    changes: chain.changes,
    transformationsApplied: chain.transformationsApplied,
    results: chain.results,
  };
}

/**
 * A script that does not parse fails every transformation for one cause: said once, before any runs.
 * A file of another kind is left to the transformations, which name what they take.
 */
function assertParses(file: string, text: string): void {
  const kind = parserKind(fileExtension(file));
  if (kind === undefined) return;
  try {
    bareParse(kind, text);
  } catch (error) {
    throw new Error(texts.doesNotParse(file, errorMessage(error)));
  }
}

function reportChanges(results: TransformResult[], applied: number, changes: boolean): void {
  if (!changes) {
    safeLog(chalk.yellow(texts.NO_CHANGES));
    return;
  }
  safeLog(chalk.green(texts.transformationsApplied(applied)));
  safeLog(chalk.yellow(texts.CHANGES_MADE_BY));
  for (const result of results) {
    if (!result.success || !result.changes) continue;
    safeLog(chalk.yellow(texts.changedByLine(result.transformationApplied, result.enhanced)));
  }
}
