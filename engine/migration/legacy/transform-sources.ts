import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { errorMessage } from '../../kernel/error-message.js';
import { addUseClientIfNeeded, convertHelmetCode, convertRouterCode } from '../../transforms/index.js';
import * as legacy from './texts.js';
import { readableFiles } from '../lib/readable-files.js';
import type { LegacyRun } from './run-state.js';
import { safeLog, safeError } from '../../kernel/safe-console.js';

/**
 * Every source under src (src/pages aside) through the legacy router, head and client-directive
 * transforms, written into the target. The recorder notes each transformation (only a dry run's
 * summary prints them); a dry run, which writes nothing, tries each transform on the text as read.
 */
export async function transformSources(run: LegacyRun): Promise<void> {
  const { source, target, dryRun, logger, files, stats } = run;
  await files.createFolder(path.join(target, 'src/app'));
  safeLog(legacy.TRANSFORM_HEADING);
  const sources = await glob('src/**/*.{ts,tsx}', { cwd: source, ignore: ['src/pages/**'] });
  const listing = (await readableFiles(source, sources)).sort();
  for (const relative of listing) {
    const sourcePath = path.join(source, relative);
    safeLog(chalk.blue(legacy.transformingFile(relative)));
    stats.filesProcessed += 1;
    let text = await fs.readFile(sourcePath, 'utf8');
    const record = (type: string) => logger.logTransformation(relative, type);
    const carry = (converted: string) => {
      if (!dryRun) text = converted;
    };

    if (text.includes('react-router-dom')) {
      try {
        record('router code migration');
        carry(convertRouterCode(text, sourcePath));
      } catch (error) {
        const message = errorMessage(error);
        safeError(chalk.red(legacy.routerFailed(relative)), chalk.red(message));
        stats.manualReviewNeeded.push(legacy.manualReviewEntry(relative, message));
        record(`router code migration failed: ${message}`);
      }
    }

    if (text.includes('react-helmet')) {
      stats.seoMigrated = true;
      record('helmet to metadata migration');
      carry(convertHelmetCode(text));
    }

    const directed = addUseClientIfNeeded(text, sourcePath);
    if (directed !== text) {
      stats.clientDirectives += 1;
      text = directed;
      record('add "use client" directive');
    }

    // The transformation records are a dry run's preview of this file.
    if (!dryRun) await files.write(path.join(target, relative), text);
  }
}
