import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import type { DryRunLogger } from '../migration/dry-run-logger.js';
import { writeGeneratedFile } from './lib/write-generated-file.js';
import {
  FOUND_APP_CSS_MESSAGE,
  FOUND_INDEX_CSS_MESSAGE,
  GLOBALS_HEADER_LINES,
  TAILWIND_BLOCK_LINES,
  joinLines,
  originalStylesheetHeading,
} from './templates.js';

/**
 * Writes src/app/globals.css: the fixed Tailwind theme, then the project's own index.css and
 * App.css unchanged, each under a heading.
 */
export async function createEnhancedGlobalsCss(
  targetDir: string,
  dryRun = false,
  logger?: DryRunLogger,
): Promise<void> {
  const appCss = await readStylesheet(path.join(targetDir, 'src', 'App.css'), FOUND_APP_CSS_MESSAGE);
  const indexCss = await readStylesheet(path.join(targetDir, 'src', 'index.css'), FOUND_INDEX_CSS_MESSAGE);

  let body = joinLines(TAILWIND_BLOCK_LINES);
  if (indexCss) body += `\n\n${originalStylesheetHeading('index.css')}\n${indexCss}`;
  if (appCss) body += `\n\n${originalStylesheetHeading('App.css')}\n${appCss}`;

  const text = `${joinLines(GLOBALS_HEADER_LINES)}\n\n${body}`;
  await writeGeneratedFile(path.join(targetDir, 'src', 'app', 'globals.css'), text, dryRun, logger);
}

// A stylesheet that is missing or cannot be read counts as empty; the run goes on without it.
async function readStylesheet(file: string, foundMessage: string): Promise<string> {
  try {
    if (!(await fs.pathExists(file))) return '';
    const text = await fs.readFile(file, 'utf8');
    console.log(chalk.green(foundMessage));
    return text;
  } catch {
    return '';
  }
}
