import chalk from 'chalk';
import { replaceFile } from '../kernel/replace-file.js';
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
import * as texts from './texts.js';
import { readRegularFile } from '../kernel/read-regular-file.js';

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

  console.log(chalk.cyan(`🔄 Converting file: ${path.basename(inputPath)}`));
  console.log(chalk.gray(`   Transformations: ${types.join(', ')}`));
  console.log(chalk.gray(`   Enhanced mode: ${enhanced ? 'enabled' : 'disabled'}`));

  const chain = applyTransformations(originalContent, types, inputPath, enhanced);

  const errors = chain.results.filter((result): result is FailedTransform => !result.success);
  if (errors.length > 0) {
    console.error(chalk.red(`❌ ${errors.length} transformation(s) failed:`));
    for (const failure of errors) console.error(chalk.red(`   • ${failure.transformationApplied}: ${failure.error}`));
    return { success: false, errors };
  }

  reportChanges(chain.results, chain.transformationsApplied, chain.changes);
  if (importsRouterCompat(chain.content) && !importsRouterCompat(originalContent)) {
    console.log(chalk.yellow(texts.ROUTER_COMPAT_NOTE(ROUTER_COMPAT_FILE)));
  }

  if (dryRun) {
    console.log(chalk.blue(texts.DRY_RUN_NOTE));
    if (showDiff && chain.changes) {
      console.log(chalk.blue(texts.ORIGINAL_MARKER));
      console.log(originalContent);
      console.log(chalk.blue(texts.TRANSFORMED_MARKER));
      console.log(chain.content);
    }
  } else if (chain.changes || outputPath) {
    // An output file is written even when nothing changed, so it always holds the converted text.
    const target = outputPath ?? inputPath;
    await fs.ensureDir(path.dirname(target));
    await replaceFile(target, chain.content);
    const saved = outputPath ? `💾 Converted file saved to: ${outputPath}` : `💾 File updated in place: ${inputPath}`;
    console.log(chalk.green(saved));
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

function reportChanges(results: TransformResult[], applied: number, changes: boolean): void {
  if (!changes) {
    console.log(chalk.yellow(texts.NO_CHANGES));
    return;
  }
  console.log(chalk.green(`✅ ${applied} transformation(s) applied successfully`));
  console.log(chalk.yellow('   Changes made by:'));
  for (const result of results) {
    if (!result.success || !result.changes) continue;
    console.log(chalk.yellow(`   • ${result.transformationApplied}${result.enhanced ? ' (enhanced)' : ''}`));
  }
}
