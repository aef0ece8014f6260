import chalk from 'chalk';
import path from 'node:path';
import { extractContextFromApp } from '../../app-router/index.js';
import { convertLayoutCode, findExistingLayout } from './existing-layout.js';
import { errorMessage } from '../../kernel/error-message.js';
import { convertHelmetCode, convertRouterCode } from '../../transforms/index.js';
import * as legacy from './texts.js';
import { lines, type LegacyRun } from './run-state.js';
import { safeLog, safeError } from '../../kernel/safe-console.js';

export async function createRootLayout(run: LegacyRun): Promise<void> {
  const { source, target, logger, files, stats, manifest } = run;
  safeLog(legacy.CORE_FILES_HEADING);
  const layoutFile = path.join(target, 'src/app/layout.tsx');
  const existing = await findExistingLayout(target);
  if (existing) {
    safeLog(legacy.FOUND_LAYOUT);
    try {
      const routed = convertRouterCode(existing.content, existing.path);
      const converted = convertHelmetCode(convertLayoutCode(`import './globals.css'\n${routed}`));
      await files.replace(layoutFile, converted, legacy.LAYOUT_DETAILS);
    } catch (error) {
      const message = errorMessage(error);
      safeError(chalk.red(legacy.LAYOUT_FAILED), chalk.red(message));
      logger.logTransformation('layout.tsx', `layout transformation failed: ${message}`);
    }
    return;
  }
  safeLog(legacy.CHECKING_PROVIDERS);
  const found = (await extractContextFromApp(source)) ?? [];
  const providers = found.filter(({ name }) => !legacy.UI_PROVIDERS.includes(name));
  stats.providersSetup = providers.length + 3;
  const text = (value: unknown) => (typeof value === 'string' && value !== '' ? value : legacy.DEFAULT_APP_TEXT);
  const layout = legacy.fixedLayoutLines(providers, text(manifest?.name), text(manifest?.description));
  await files.write(layoutFile, lines(layout));
}
