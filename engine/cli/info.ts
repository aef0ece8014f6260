import chalk from 'chalk';
import { PACKAGE_METADATA as meta } from '../kernel/metadata.js';
import { safeLog } from '../kernel/safe-console.js';
import { INFO_RULE, INFO_TAGLINE, infoFields, infoHeading } from './texts.js';

export function infoHandler(): void {
  safeLog(chalk.cyan(infoHeading(meta)));
  safeLog(chalk.gray(INFO_RULE));
  for (const [label, value] of infoFields(meta)) safeLog(chalk.blue(label), value);
  safeLog(chalk.gray(INFO_RULE));
  safeLog(chalk.green(INFO_TAGLINE));
  safeLog('');
}
