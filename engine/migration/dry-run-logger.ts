import chalk from 'chalk';
import { safeLog } from '../kernel/safe-console.js';
import * as texts from './texts.js';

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
    safeLog(chalk.green(texts.WOULD_CREATE), path, detailsText(details));
  }

  logModify(path: string, details = ''): void {
    this.actions.modify.push({ path, details });
    safeLog(chalk.yellow(texts.WOULD_MODIFY), path, detailsText(details));
  }

  logDelete(path: string, details = ''): void {
    this.actions.delete.push({ path, details });
    safeLog(chalk.red(texts.WOULD_DELETE), path, detailsText(details));
  }

  logMove(from: string, to: string, details = ''): void {
    this.actions.move.push({ from, to, details });
    safeLog(chalk.blue(texts.WOULD_MOVE), texts.movedPath(from, to), detailsText(details));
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

    safeLog(chalk.bold.underline(texts.DRY_RUN_SUMMARY));
    safeLog(chalk.bold(texts.FILE_OPERATIONS_HEADING));
    safeLog(chalk.green(texts.filesToCreate(create.length)));
    safeLog(chalk.yellow(texts.filesToModify(modify.length)));
    safeLog(chalk.red(texts.filesToDelete(deletions.length)));
    safeLog(chalk.blue(texts.filesToMove(move.length)));

    if (dependencies.add.length > 0 || dependencies.remove.length > 0) {
      safeLog(chalk.bold(texts.DEPENDENCIES_HEADING));
      if (dependencies.add.length > 0) {
        safeLog(chalk.green(texts.TO_BE_ADDED));
        for (const dep of dependencies.add) safeLog(texts.addedDependency(dep.name, dep.type));
      }
      if (dependencies.remove.length > 0) {
        safeLog(chalk.red(texts.TO_BE_REMOVED));
        for (const dep of dependencies.remove) safeLog(texts.removedDependency(dep.name, dep.type));
      }
    }

    if (transformations.length > 0) {
      safeLog(chalk.bold(texts.TRANSFORMATIONS_HEADING));
      for (const entry of transformations) safeLog(chalk.yellow(texts.transformationLine(entry.file, entry.type)));
    }

    if (routes.length > 0) {
      safeLog(chalk.bold(texts.ROUTES_HEADING));
      for (const route of routes) safeLog(chalk.blue(texts.routeLine(route)));
    }

    if (create.length + modify.length + deletions.length + move.length === 0) {
      safeLog(chalk.yellow(texts.NO_CHANGES));
    }

    safeLog(chalk.cyan(texts.PROCEED_HINT));
  }
}
