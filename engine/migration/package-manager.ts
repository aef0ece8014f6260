import type { JsonRecord } from '../kernel/package-manifest.js';

export type PackageManager = 'npm' | 'pnpm' | 'yarn' | 'bun';

export const PACKAGE_MANAGERS: readonly PackageManager[] = ['npm', 'pnpm', 'yarn', 'bun'];

/** Each package manager's lock files, the one list the copy and the choice below read. */
export const LOCK_FILES: Readonly<Record<string, PackageManager>> = {
  'package-lock.json': 'npm',
  'npm-shrinkwrap.json': 'npm',
  'pnpm-lock.yaml': 'pnpm',
  'yarn.lock': 'yarn',
  'bun.lock': 'bun',
  'bun.lockb': 'bun',
};

/** Files that name their tool without being a lock: pnpm's workspace and settings file. */
export const MARKER_FILES: Readonly<Record<string, PackageManager>> = { 'pnpm-workspace.yaml': 'pnpm' };

// Where locks of two tools lie side by side, the stray one is most often npm's (an `npm install` typed out
// of habit), so any other tool's lock counts first.
const LOCK_PRECEDENCE: readonly PackageManager[] = ['pnpm', 'yarn', 'bun', 'npm'];

/** How each tool installs into a folder whose package.json no longer matches its lock. */
export interface InstallCommand {
  command: PackageManager;
  args: string[];
  /** Variables set for the install alone. */
  env: Record<string, string>;
}

export function installCommand(manager: PackageManager): InstallCommand {
  switch (manager) {
    case 'pnpm':
      // pnpm freezes its lock on CI by default, which would refuse the rewritten package.json.
      return { command: 'pnpm', args: ['install', '--no-frozen-lockfile'], env: {} };
    case 'yarn':
      // Yarn 2 and later make installs immutable on CI; yarn 1 ignores the variable.
      return { command: 'yarn', args: ['install'], env: { YARN_ENABLE_IMMUTABLE_INSTALLS: 'false' } };
    default:
      return { command: manager, args: ['install'], env: {} };
  }
}

export function isPackageManager(name: unknown): name is PackageManager {
  return typeof name === 'string' && (PACKAGE_MANAGERS as readonly string[]).includes(name);
}

/** The tool a `packageManager` field names ("pnpm@9.12.0+sha512…"); undefined for anything else. */
export function managerOfField(field: unknown): PackageManager | undefined {
  if (typeof field !== 'string') return undefined;
  const name = field.trim().split('@')[0];
  return isPackageManager(name) ? name : undefined;
}

/** What the choice is made from: the user's option, the app's `packageManager` field and its lock files. */
export interface PackageManagerFacts {
  option?: PackageManager;
  field?: unknown;
  /** The lock files at the app's root, by name. */
  lockFiles: readonly string[];
  /** The marker files there (pnpm-workspace.yaml), which count where no lock does. */
  markerFiles?: readonly string[];
}

export interface PackageManagerChoice {
  manager: PackageManager;
  /** What decided it: a marker file counts as a lock. */
  by: 'option' | 'field' | 'lock' | 'default';
  /** Lock files of another tool than the chosen one: stale once that tool installs. */
  otherLocks: string[];
  /** Lock files of more than one tool, and neither the option nor the field chose between them. */
  locksDisagree: boolean;
}

/** The option wins, then the `packageManager` field, then the lock files; npm for an app with none. */
export function choosePackageManager(facts: PackageManagerFacts): PackageManagerChoice {
  const locks = facts.lockFiles.filter((name) => name in LOCK_FILES);
  const lockManagers = new Set(locks.map((name) => LOCK_FILES[name]));
  const field = managerOfField(facts.field);
  const marker = facts.markerFiles?.find((name) => name in MARKER_FILES);
  const [manager, by]: [PackageManager, PackageManagerChoice['by']] =
    facts.option !== undefined
      ? [facts.option, 'option']
      : field !== undefined
        ? [field, 'field']
        : lockManagers.size > 0
          ? [LOCK_PRECEDENCE.find((name) => lockManagers.has(name))!, 'lock']
          : marker !== undefined
            ? [MARKER_FILES[marker], 'lock']
            : ['npm', 'default'];
  return {
    manager,
    by,
    otherLocks: locks.filter((name) => LOCK_FILES[name] !== manager),
    locksDisagree: by === 'lock' && lockManagers.size > 1,
  };
}

/** The `packageManager` field goes where it names another tool than the chosen one, which would refuse it. */
export function dropOtherManagerField(record: JsonRecord, manager: PackageManager | undefined): void {
  if (manager !== undefined && 'packageManager' in record && managerOfField(record.packageManager) !== manager) delete record.packageManager;
}
