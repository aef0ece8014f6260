import { isRecord } from '../kernel/package-manifest.js';

/** The linter a migrated app keeps: ESLint (with Next's config), oxlint (with its nextjs plugin), or both. */
export type AppLinter = 'eslint' | 'oxlint' | 'both';

const RUNS_OXLINT = /(^|[\s&|;(/])oxlint(?![\w-])/;
const RUNS_ESLINT = /(^|[\s&|;(/])eslint(?![\w-])/;

/**
 * What the app lints with, read from its `lint` script, else from any script, else from what it
 * declares. An app that shows neither (no linter at all) gets ESLint, which Next sets up by default.
 */
export function appLinter(manifest: Record<string, unknown>): AppLinter {
  const scripts = isRecord(manifest.scripts) ? manifest.scripts : {};
  const lint = typeof scripts.lint === 'string' ? scripts.lint : '';
  const runs = (command: string) => ({ oxlint: RUNS_OXLINT.test(command), eslint: RUNS_ESLINT.test(command) });
  let found = runs(lint);
  if (!found.oxlint && !found.eslint) found = runs(Object.values(scripts).filter((value) => typeof value === 'string').join('\n'));
  if (!found.oxlint && !found.eslint) {
    const declares = (name: string) =>
      ['dependencies', 'devDependencies'].some((key) => isRecord(manifest[key]) && name in (manifest[key] as object));
    found = { oxlint: declares('oxlint'), eslint: declares('eslint') };
  }
  if (found.oxlint) return found.eslint ? 'both' : 'oxlint';
  return 'eslint';
}

/** Whether the app's `lint` script itself runs oxlint (and so keeps doing so beside ESLint). */
export function lintScriptRunsOxlint(manifest: Record<string, unknown>): boolean {
  const lint = isRecord(manifest.scripts) ? manifest.scripts.lint : undefined;
  return typeof lint === 'string' && RUNS_OXLINT.test(lint);
}
