import chalk from 'chalk';
import { paint } from '../kernel/styled-line.js';
import { TRANSFORMATION_TYPES, TRANSFORMATIONS, type TransformationEntry } from './registry.js';
import * as texts from './texts.js';

/** Prints the registry with usage examples. */
export function listTransformations(): void {
  console.log(chalk.cyan(texts.LIST_HEADING));
  console.log();
  for (const type of TRANSFORMATION_TYPES) {
    const entry: TransformationEntry = TRANSFORMATIONS[type];
    const enhanced = entry.enhancedTransformer ? chalk.green(texts.ENHANCED_AVAILABLE) : '';
    console.log(`${chalk.yellow(type)}${enhanced}`);
    console.log(chalk.gray(`  ${entry.description}`));
    console.log();
  }
  for (const line of texts.USAGE_EXAMPLES) console.log(paint(line));
}
