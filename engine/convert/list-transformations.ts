import chalk from 'chalk';
import { paint } from '../kernel/styled-line.js';
import { TRANSFORMATION_TYPES, TRANSFORMATIONS, type TransformationEntry } from './registry.js';
import * as texts from './texts.js';
import { safeLog } from '../kernel/safe-console.js';

/** Prints the registry with usage examples. */
export function listTransformations(): void {
  safeLog(chalk.cyan(texts.LIST_HEADING));
  safeLog();
  for (const type of TRANSFORMATION_TYPES) {
    const entry: TransformationEntry = TRANSFORMATIONS[type];
    const enhanced = entry.enhancedTransformer ? chalk.green(texts.ENHANCED_AVAILABLE) : '';
    safeLog(`${chalk.yellow(type)}${enhanced}`);
    safeLog(chalk.gray(`  ${entry.description}`));
    safeLog();
  }
  for (const line of texts.USAGE_EXAMPLES) safeLog(paint(line));
}
