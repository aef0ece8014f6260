import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import type { NextMajor } from '../next-major.js';
import type { RunContext } from '../run-core.js';
import * as shared from '../texts.js';
import * as texts from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/** The flat config names ESLint 9 looks for, in the order it tries them. */
export const FLAT_CONFIG_NAMES = [
  'eslint.config.js',
  'eslint.config.mjs',
  'eslint.config.cjs',
  'eslint.config.ts',
  'eslint.config.mts',
  'eslint.config.cts',
];

/** The flat config a project lints with, or undefined without one. */
export async function findFlatConfig(project: string): Promise<string | undefined> {
  for (const name of FLAT_CONFIG_NAMES) if (await fs.pathExists(path.join(project, name))) return name;
  return undefined;
}

interface ConfigShape {
  /** The statement that exports the config: `export default X` or `module.exports = X`. */
  statement: { start: number; end: number };
  /** Where X starts. */
  valueStart: number;
  esModule: boolean;
  /** Where the plugin's import goes: after the last top-level import, else before the export. */
  importAt: number;
  afterImport: boolean;
}

type Node = { type: string; start: number; end: number; [key: string]: unknown };

function isModuleExports(node: Node | undefined): boolean {
  const object = node?.object as Node | undefined;
  const property = node?.property as Node | undefined;
  return node?.type === 'MemberExpression' && object?.type === 'Identifier' && object.name === 'module' &&
    property?.type === 'Identifier' && property.name === 'exports';
}

function configShape(text: string): ConfigShape | undefined {
  const body = (bareParse('ts', text) as unknown as { program: { body: Node[] } }).program.body;
  const imports = body.filter((statement) => statement.type === 'ImportDeclaration');
  for (const statement of body) {
    if (statement.type === 'ExportDefaultDeclaration') {
      const declaration = statement.declaration as Node;
      if (/Declaration$/.test(declaration.type)) return undefined;
      const last = imports.at(-1);
      const importAt = last?.end ?? statement.start;
      return { statement, valueStart: declaration.start, esModule: true, importAt, afterImport: last !== undefined };
    }
    const expression = statement.expression as Node | undefined;
    if (statement.type === 'ExpressionStatement' && expression?.type === 'AssignmentExpression' && isModuleExports(expression.left as Node)) {
      const value = expression.right as Node;
      return { statement, valueStart: value.start, esModule: false, importAt: statement.start, afterImport: false };
    }
  }
  return undefined;
}

/** A name for a new binding that the config does not use yet. */
function freeName(text: string, wanted: string): string {
  for (let index = 0; ; index++) {
    const name = index === 0 ? wanted : `${wanted}${index}`;
    if (!new RegExp(`\\b${name}\\b`).test(text)) return name;
  }
}

/** The config already lints with Next's rules. */
export function hasNextRules(text: string): boolean {
  return /@next\/eslint-plugin-next|eslint-config-next/.test(text);
}

/**
 * The app's own flat config with Next's plugin added after everything it configures, and Next's build
 * output kept out of the run. The plugin goes in on its own, not through eslint-config-next: an app
 * config sets up react-hooks (and often typescript-eslint) itself, and ESLint refuses a plugin defined
 * twice. Undefined when the config exports something other than a value this can extend.
 */
export function withNextPlugin(text: string, generatedJavaScript: readonly string[] = []): string | undefined {
  let shape: ConfigShape | undefined;
  try {
    shape = configShape(text);
  } catch {
    return undefined;
  }
  if (!shape) return undefined;
  const plugin = freeName(text, 'nextPlugin');
  const appConfig = freeName(text, 'appConfig');
  const { statement, valueStart, esModule, importAt, afterImport } = shape;
  const binding = esModule ? texts.eslintPluginImport(plugin) : texts.eslintPluginRequire(plugin);
  // The app's config stays as it was written, under a name; the export adds Next's part after it.
  // React's plugin asks JavaScript components for propTypes, which generated files do not declare.
  const untypedPropsIn = usesReactPlugin(text) ? generatedJavaScript : [];
  const exported = texts.eslintConfigWithNext(appConfig, plugin, esModule, untypedPropsIn).join('\n');
  return [
    text.slice(0, importAt),
    afterImport ? `\n${binding}` : `${binding}\n\n`,
    text.slice(importAt, statement.start),
    `const ${appConfig} = `,
    text.slice(valueStart, statement.end),
    `\n\n${exported}`,
    text.slice(statement.end),
  ].join('');
}

/** The config loads eslint-plugin-react, whose rules are then known under `react/`. */
function usesReactPlugin(text: string): boolean {
  return /(?:from\s*|require\(\s*)['"]eslint-plugin-react['"]/.test(text);
}

/**
 * Next 16 lints with the ESLint CLI: an app with a flat config of its own keeps it, with Next's rules
 * added; any other app gets the flat config eslint-config-next documents. Next 15 still lints
 * through `next lint`, which finds its config itself.
 */
export async function writeEslintConfig(context: RunContext, major: NextMajor, ownConfig: string | undefined, appDir = 'src/app'): Promise<void> {
  if (major < 16) return;
  const { source, target, files } = context;
  safeLog(texts.ESLINT_CONFIG_HEADING);
  if (ownConfig === undefined) {
    const lines = context.language === 'javascript' ? texts.ESLINT_CONFIG_JS_LINES : texts.ESLINT_CONFIG_LINES;
    await files.write(path.join(target, texts.ESLINT_CONFIG_NAME), lines.join('\n'));
    return;
  }
  const text = await fs.readFile(path.join(source, ownConfig), 'utf8');
  if (hasNextRules(text)) return;
  // A TypeScript config needs a loader ESLint may not have; it is left for a hand edit.
  const generatedJavaScript = context.language === 'javascript' ? [`${appDir}/**`, texts.ROUTER_COMPAT_JS_GLOB] : [];
  const extended = /\.[cm]?js$/.test(ownConfig) ? withNextPlugin(text, generatedJavaScript) : undefined;
  if (extended === undefined) {
    safeLog(chalk.yellow(texts.ESLINT_CONFIG_KEPT_NOTE(ownConfig)));
    return;
  }
  safeLog(texts.ESLINT_CONFIG_EXTENDED_NOTE(ownConfig));
  await files.replace(path.join(target, ownConfig), extended, texts.ESLINT_CONFIG_EXTENDED_DETAILS);
}
