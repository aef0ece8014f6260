import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { joinLines } from '../../kernel/join-lines.js';
import type { FileOperations } from '../file-operations.js';
import { CURRENT_NEXT_MAJOR, type NextMajor } from '../next-major.js';
import { findFlatConfig } from './eslint-config.js';
import { appLinter, type AppLinter } from '../linter.js';
import { detectTailwindMajor, parsePackageJson, type TailwindMajor } from '../../kernel/package-manifest.js';
import { serializeJson } from '../package-json.js';
import type { RunState } from '../run-core.js';
import { tsconfigExclusions } from '../lib/supabase-exclusion.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { nextTsconfig, readAppCompilerOptions, viteOnlyPaths } from '../tsconfig.js';
import { jsconfigOptions, nextJsconfig, readJsconfig } from '../jsconfig.js';
import { viteAliases } from '../../app-router/discover/index.js';
import { readRegularFile } from '../../kernel/read-regular-file.js';
import { safeLog } from '../../kernel/safe-console.js';


/** The source project's package.json and the Tailwind major its stylesheets and manifest show; undefined without one. */
export async function readSourceFacts(source: string): Promise<SourceFacts | undefined> {
  const file = path.join(source, 'package.json');
  if (!(await fs.pathExists(file))) return undefined;
  let manifest: Record<string, unknown>;
  try {
    manifest = parsePackageJson(await fs.readFile(file, 'utf8'), file);
  } catch {
    // The package.json step reports an unreadable manifest in its own words.
    manifest = {};
  }
  const stylesheets = await glob('src/**/*.css', { cwd: source, ignore: ['**/node_modules/**'] });
  const texts = await Promise.all(stylesheets.map((name) => readRegularFile(path.join(source, name), 'utf8').catch(() => '')));
  const config = await glob('tailwind.config.{ts,js,cjs,mjs}', { cwd: source });
  return { manifest, tailwind: detectTailwindMajor(manifest, texts, config.length > 0), eslintConfig: await findFlatConfig(source), linter: appLinter(manifest) };
}

export interface SourceFacts {
  manifest: Record<string, unknown>;
  /** Undefined for an app styled without Tailwind. */
  tailwind?: TailwindMajor;
  /** The app's own flat ESLint config file, if it has one. */
  eslintConfig?: string;
  linter: AppLinter;
}

export async function writePostcssConfig(target: string, facts: SourceFacts | undefined, files: FileOperations): Promise<void> {
  const esModule = facts?.manifest.type === 'module';
  // Without Tailwind, Next's own PostCSS setup is the one Vite's amounted to.
  if (facts !== undefined && facts.tailwind === undefined) return;
  safeLog(texts.TAILWIND_NOTE(facts?.tailwind ?? 3));
  const config = texts.postcssConfigLines(facts?.tailwind ?? 3, esModule);
  await files.write(path.join(target, texts.postcssConfigName(esModule)), joinLines(config));
}

export async function writeNextConfig(
  target: string,
  wasModule: boolean,
  major: NextMajor,
  files: FileOperations,
  transpilePackages: readonly string[] = [],
): Promise<void> {
  safeLog(texts.NEXT_CONFIG_HEADING);
  if (wasModule) safeLog(chalk.blue(texts.NEXT_CONFIG_ESM_NOTE));
  const lines = texts.nextConfigLines(wasModule, major, transpilePackages);
  await files.write(path.join(target, texts.nextConfigName(wasModule)), joinLines(lines));
}

/**
 * tsconfig.json for Next.js. `routeFiles` declared the routes that src/app now holds: they leave
 * the type check (and, imported by nothing, the build) rather than break on pages that moved.
 */
export async function writeTsconfig(context: RunState, routeFiles: readonly string[] = [], appDir = 'src/app', typescriptMajor?: number): Promise<void> {
  const { source, target, files } = context;
  safeLog(shared.TSCONFIG_HEADING);
  const exclude = [...(await tsconfigExclusions(context)), ...routeFiles];
  const appOptions = await readAppCompilerOptions(source);
  const major = context.options.nextMajor ?? CURRENT_NEXT_MAJOR;
  const viteOnly = viteOnlyPaths(appOptions, viteAliases(source));
  if (Object.keys(viteOnly).length > 0) safeLog(chalk.blue(texts.VITE_ALIASES_NOTE(Object.keys(viteOnly).filter((key) => !key.endsWith('/*')))));
  await files.write(path.join(target, 'tsconfig.json'), serializeJson(nextTsconfig(appOptions, exclude, major, viteOnly, appDir, typescriptMajor)));
  await files.write(path.join(target, 'next-env.d.ts'), joinLines(texts.NEXT_ENV_LINES));
}

/** jsconfig.json for a JavaScript app, which Next.js reads for its import aliases; no tsconfig.json, no next-env.d.ts. */
export async function writeJsconfig(context: RunState): Promise<void> {
  const { source, target, files } = context;
  safeLog(texts.JSCONFIG_HEADING);
  const own = await readJsconfig(source);
  const viteOnly = viteOnlyPaths(jsconfigOptions(own), viteAliases(source));
  if (Object.keys(viteOnly).length > 0) safeLog(chalk.blue(texts.VITE_ALIASES_JSCONFIG_NOTE(Object.keys(viteOnly).filter((key) => !key.endsWith('/*')))));
  await files.write(path.join(target, 'jsconfig.json'), serializeJson(nextJsconfig(own, viteOnly)));
}

export async function writeGitignoreIfAbsent(target: string, files: FileOperations): Promise<void> {
  safeLog(shared.FINAL_CLEANUP_HEADING);
  const gitignore = path.join(target, '.gitignore');
  if (!(await fs.pathExists(gitignore))) {
    await files.write(gitignore, joinLines(texts.GITIGNORE_LINES));
    return;
  }
  // A Vite .gitignore lists dist, not .next: the build output and generated types would be committed.
  const text = await fs.readFile(gitignore, 'utf8');
  if (/^\/?\.next\/?\s*$/m.test(text)) return;
  await files.write(gitignore, `${text.replace(/\n*$/, '\n')}${joinLines(texts.GITIGNORE_NEXT_LINES)}\n`);
}
