import chalk from 'chalk';
import { safeLog } from '../kernel/safe-console.js';

export interface PathAction {
  path: string;
  details: string;
}

export interface MoveAction {
  from: string;
  to: string;
  details: string;
}

export interface DependencyEntry {
  name: string;
  type: string;
}

export interface TransformationEntry {
  file: string;
  type: string;
}

export interface RecordedActions {
  create: PathAction[];
  modify: PathAction[];
  delete: PathAction[];
  move: MoveAction[];
}

export interface RecordedDetails {
  dependencies: { add: DependencyEntry[]; remove: DependencyEntry[] };
  transformations: TransformationEntry[];
  routes: string[];
}

/** The details part of a printed line; an empty text keeps its place so the line ends with one blank. */
function detailsText(details: string): string {
  return details ? chalk.gray(`(${details})`) : '';
}

/**
 * Records what a dry run would do: each file operation is printed at once and kept, in call
 * order and never merged, for the summary at the end of the run.
 */
export class DryRunLogger {
  readonly actions: RecordedActions = { create: [], modify: [], delete: [], move: [] };
  readonly details: RecordedDetails = {
    dependencies: { add: [], remove: [] },
    transformations: [],
    routes: [],
  };

  logCreate(path: string, details = ''): void {
    this.actions.create.push({ path, details });
    safeLog(chalk.green('➕ Would create:'), path, detailsText(details));
  }

  logModify(path: string, details = ''): void {
    this.actions.modify.push({ path, details });
    safeLog(chalk.yellow('🔄 Would modify:'), path, detailsText(details));
  }

  logDelete(path: string, details = ''): void {
    this.actions.delete.push({ path, details });
    safeLog(chalk.red('🗑️  Would delete:'), path, detailsText(details));
  }

  logMove(from: string, to: string, details = ''): void {
    this.actions.move.push({ from, to, details });
    safeLog(chalk.blue('📦 Would move:'), `${from} → ${to}`, detailsText(details));
  }

  logDependencyChange(name: string, type: string, change?: string): void {
    const list = change === 'add' ? this.details.dependencies.add : this.details.dependencies.remove;
    list.push({ name, type });
  }

  logTransformation(file: string, type: string): void {
    this.details.transformations.push({ file, type });
  }

  logRoute(route: string): void {
    this.details.routes.push(route);
  }

  printSummary(): void {
    const { create, modify, delete: deletions, move } = this.actions;
    const { dependencies, transformations, routes } = this.details;

    safeLog(chalk.bold.underline('\n📋 Dry Run Summary:'));
    safeLog(chalk.bold('\nFile Operations:'));
    safeLog(chalk.green(`➕ Files to create: ${create.length}`));
    safeLog(chalk.yellow(`🔄 Files to modify: ${modify.length}`));
    safeLog(chalk.red(`🗑️  Files to delete: ${deletions.length}`));
    safeLog(chalk.blue(`📦 Files to move: ${move.length}`));

    if (dependencies.add.length > 0 || dependencies.remove.length > 0) {
      safeLog(chalk.bold('\nDependencies:'));
      if (dependencies.add.length > 0) {
        safeLog(chalk.green('To be added:'));
        for (const dep of dependencies.add) safeLog(`  + ${dep.name} (${dep.type})`);
      }
      if (dependencies.remove.length > 0) {
        safeLog(chalk.red('To be removed:'));
        for (const dep of dependencies.remove) safeLog(`  - ${dep.name} (${dep.type})`);
      }
    }

    if (transformations.length > 0) {
      safeLog(chalk.bold('\nCode Transformations:'));
      for (const entry of transformations) safeLog(chalk.yellow(`🔄 ${entry.file}: ${entry.type}`));
    }

    if (routes.length > 0) {
      safeLog(chalk.bold('\nRoutes to be created:'));
      for (const route of routes) safeLog(chalk.blue(`📄 ${route}`));
    }

    if (create.length + modify.length + deletions.length + move.length === 0) {
      safeLog(chalk.yellow('\n⚠️  No changes would be made to your project.'));
    }

    safeLog(chalk.cyan('\n💡 To proceed with these changes, run the command without --dry-run'));
  }
}
