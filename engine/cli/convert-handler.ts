import chalk from 'chalk';
import { CommandFailure } from '../kernel/command-failure.js';
import { safeLog } from '../kernel/safe-console.js';
import { convertSingleFile } from '../convert/convert-single-file.js';
import { paint } from '../kernel/styled-line.js';
import { listTransformations } from '../convert/list-transformations.js';
import { TRANSFORMATION_TYPES } from '../convert/registry.js';
import * as texts from '../convert/texts.js';

/** The options commander hands the command. */
export interface ConvertCommandOptions {
  output?: string;
  transform?: string;
  dryRun?: boolean;
  showDiff?: boolean;
  legacy?: boolean;
  list?: boolean;
}

/**
 * `--transform` text to type names: "all" unless a list is given; empty pieces beside names stay to be
 * rejected by the converter. A list with no name at all is empty, never "all": it must not rewrite the file.
 */
function transformationList(transform: string | undefined): string[] {
  if (transform === undefined || transform === 'all') return ['all'];
  return transform.split(',').map((name) => name.trim());
}

/** The `convert` action: lists the transformations or converts one file; returns the exit status, throws a failure. */
export async function convertHandler(file: string | undefined, options: ConvertCommandOptions): Promise<number> {
  if (options.list) {
    listTransformations();
    return 0;
  }
  if (!file) throw new CommandFailure(texts.FILE_REQUIRED, { title: texts.USAGE_ERROR, hints: texts.FILE_REQUIRED_HINTS });
  const transformations = transformationList(options.transform);
  if (transformations.every((name) => name === '')) {
    throw new CommandFailure(texts.noTransformationListed(options.transform ?? '', TRANSFORMATION_TYPES), { title: texts.USAGE_ERROR });
  }
  safeLog(chalk.cyan(texts.CONVERTER_TITLE));
  const result = await convertSingleFile(file, {
    outputPath: options.output,
    transformations,
    enhanced: !options.legacy,
    dryRun: options.dryRun === true,
    showDiff: options.showDiff === true,
  });
  // The converter has printed why; a failed conversion must not read as success to a script.
  if (!result.success) return 1;
  safeLog(chalk.green(texts.CONVERSION_DONE));
  if (!options.dryRun && result.changes) for (const line of texts.MIGRATE_TIP) safeLog(paint(line));
  return 0;
}
