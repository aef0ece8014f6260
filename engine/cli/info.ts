import chalk from 'chalk';
import { PACKAGE_METADATA as meta } from '../kernel/metadata.js';
import { safeLog } from '../kernel/safe-console.js';

const RULE = '━'.repeat(50);

export function infoHandler(): void {
  safeLog(chalk.cyan(`\n🚀 ${meta.name} v${meta.version}`));
  safeLog(chalk.gray(RULE));
  safeLog(chalk.blue('📝 Description:'), meta.description);
  safeLog(chalk.blue('👨💻 Developer:'), meta.author.name);
  safeLog(chalk.blue('🏢 Company:'), meta.author.company);
  safeLog(chalk.blue('🌐 Homepage:'), meta.homepage);
  safeLog(chalk.blue('📄 License:'), meta.license);
  safeLog(chalk.blue('🔧 Node Version:'), meta.engines.node);
  safeLog(chalk.gray(RULE));
  safeLog(chalk.green('✨ Cross-platform React to Next.js migration tool'));
  safeLog('');
}
