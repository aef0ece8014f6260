import { Command, InvalidArgumentError } from 'commander';
import { PACKAGE_METADATA } from '../kernel/metadata.js';
import { CURRENT_NEXT_MAJOR, NEXT_MAJORS, parseNextMajor, type NextMajor } from '../migration/next-major.js';
import { safeWrite } from '../kernel/safe-console.js';
import { isPackageManager, PACKAGE_MANAGERS, type PackageManager } from '../migration/package-manager.js';
import type { ConvertCommandOptions } from './convert-handler.js';
import type { MigrateCommandOptions } from './migrate-handler.js';
import { withFailureReport } from './report-failure.js';
import { CONVERSION_FAILED, MIGRATION_FAILED } from './texts.js';

/** Receives the exit status of the command that ran; the entry decides how the engine ends. */
export type StatusSink = (status: number) => void;

/**
 * Declares the command line. Each action loads its handler on demand, so `--help` and `info`
 * do not pay for the codemod toolkit.
 */
export function createProgram(reportStatus: StatusSink): Command {
  const program = new Command();
  program.configureOutput({
    writeOut: (text) => safeWrite(process.stdout, text),
    writeErr: (text) => safeWrite(process.stderr, text),
  });
  program
    .name(PACKAGE_METADATA.name)
    .description('Convert React projects to Next.js with intelligent transformations')
    .version(PACKAGE_METADATA.version);

  program
    .command('info')
    .description('Show build and author information')
    .action(async () => {
      const { infoHandler } = await import('./info.js');
      infoHandler();
    });

  program
    .command('migrate')
    .argument('<source>', 'Source project folder to transform')
    .argument('[target]', 'Target project folder', 'next-app')
    .option('-y, --yes', 'Skip confirmation prompt')
    .option('-i, --install', 'Install dependencies after migration')
    .option('-d, --dry-run', 'Show what would be migrated without making any changes')
    .option('-f, --force', 'Replace a target folder that is not empty (its old content is removed)')
    .option('-e, --enhanced', 'Use enhanced migration with improved pattern detection (default)')
    .option('--legacy', 'Use legacy migration mode')
    .option(
      '--next <major>',
      `Next.js major to migrate to: ${NEXT_MAJORS.join(' or ')} (default: ${CURRENT_NEXT_MAJOR})`,
      nextMajorArgument,
    )
    .option(
      '--package-manager <name>',
      `Package manager that installs the migrated app: ${PACKAGE_MANAGERS.join(', ')} (default: the app's own, from its packageManager field or lock file)`,
      packageManagerArgument,
    )
    .option('--client-only', 'Render every page, layout and the providers in the browser only (no server rendering)')
    .action(async (source: string, target: string, options: MigrateCommandOptions) => {
      const { migrateHandler } = await import('./migrate-handler.js');
      reportStatus(await withFailureReport(MIGRATION_FAILED, () => migrateHandler(source, target, options)));
    });

  program
    .command('convert')
    .description('Convert a single file')
    .argument('[file]')
    .option('-o, --output <path>', 'Output file path (default: overwrite input file)')
    .option('-t, --transform <types>', 'Comma-separated list of transformations to apply (default: all)', 'all')
    .option('-d, --dry-run', 'Show what would be converted without making changes')
    .option('--show-diff', 'Show before/after diff (only with --dry-run)')
    .option('--legacy', 'Use legacy transformers instead of enhanced ones')
    .option('--list', 'List available transformations and exit')
    .action(async (file: string | undefined, options: ConvertCommandOptions) => {
      const { convertHandler } = await import('./convert-handler.js');
      reportStatus(await withFailureReport(CONVERSION_FAILED, () => convertHandler(file, options)));
    });

  return program;
}

function nextMajorArgument(text: string): NextMajor {
  const major = parseNextMajor(text);
  if (major === undefined) throw new InvalidArgumentError(`Next.js ${NEXT_MAJORS.join(' and ')} are supported.`);
  return major;
}

function packageManagerArgument(text: string): PackageManager {
  if (!isPackageManager(text)) throw new InvalidArgumentError(`Choose one of ${PACKAGE_MANAGERS.join(', ')}.`);
  return text;
}
