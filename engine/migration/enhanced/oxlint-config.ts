import { parseExpression } from '@babel/parser';
import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { isRecord } from '../../kernel/package-manifest.js';
import { safeLog } from '../../kernel/safe-console.js';
import type { RunContext } from '../run-core.js';
import * as texts from './texts.js';

/** The config names oxlint looks for beside the project, JSON ones first. */
const OXLINT_CONFIG_NAMES = ['.oxlintrc.json', '.oxlintrc.jsonc', 'oxlint.config.ts', 'oxlint.config.mts'];

/** The config oxlint lints the app with: the one its lint script names with `-c`/`--config`, else the one it finds. */
export async function findOxlintConfig(project: string, manifest: Record<string, unknown>): Promise<string | undefined> {
  const lint = isRecord(manifest.scripts) ? manifest.scripts.lint : undefined;
  const named = typeof lint === 'string' ? /(?:^|\s)(?:-c|--config)(?:\s+|=)(["']?)([^\s"']+)\1/.exec(lint)?.[2] : undefined;
  if (named !== undefined) return (await fs.pathExists(path.join(project, named))) ? path.normalize(named) : undefined;
  for (const name of OXLINT_CONFIG_NAMES) if (await fs.pathExists(path.join(project, name))) return name;
  return undefined;
}

type Node = { type: string; start: number; end: number; [key: string]: unknown };

/** Whether a JSON value node is a string array (a property oxlint reads as a list of names or globs). */
function stringsOf(node: Node): string[] | undefined {
  if (node.type !== 'ArrayExpression') return undefined;
  const elements = node.elements as Array<Node | null>;
  if (!elements.every((element) => element?.type === 'StringLiteral')) return undefined;
  return elements.map((element) => element!.value as string);
}

/** The whitespace that starts the line `at` lies on. */
function indentAt(text: string, at: number): string {
  const lineStart = text.lastIndexOf('\n', at - 1) + 1;
  return /^[ \t]*/.exec(text.slice(lineStart))![0];
}

const keyOf = (property: Node) => {
  const key = property.key as Node;
  return property.type === 'ObjectProperty' ? ((key.value ?? key.name) as string) : undefined;
};

const ONLY_EXPORT_COMPONENTS = ['react/only-export-components', 'react-refresh/only-export-components'];

/**
 * Vite's fast-refresh rule, where the app turns it on, learns the names a Next.js route file exports
 * beside its component (`metadata` and the route segment options), as the rule's own documentation
 * advises for such frameworks: the generated pages and layouts export them.
 */
function allowingNextExports(text: string, rules: Node): Insertion[] {
  const names = texts.NEXT_ROUTE_EXPORTS;
  const option = `{ "allowExportNames": [${names.map((name) => JSON.stringify(name)).join(', ')}] }`;
  const insertions: Insertion[] = [];
  for (const property of rules.properties as Node[]) {
    if (!ONLY_EXPORT_COMPONENTS.includes(keyOf(property) ?? '')) continue;
    const value = property.value as Node;
    if (value.type === 'StringLiteral' || value.type === 'NumericLiteral') {
      if (value.value === 'off' || value.value === 0) continue;
      insertions.push({ at: value.start, text: '[' }, { at: value.end, text: `, ${option}]` });
      continue;
    }
    if (value.type !== 'ArrayExpression') continue;
    const [severity, options] = value.elements as Array<Node | undefined>;
    if (severity === undefined) continue;
    if (options === undefined) insertions.push({ at: severity.end, text: `, ${option}` });
    else if (options.type === 'ObjectExpression') insertions.push(...allowingNames(text, options, names));
  }
  return insertions;
}

/** The names joined to the options' `allowExportNames`, which is added where the options have none. */
function allowingNames(text: string, options: Node, names: readonly string[]): Insertion[] {
  const members = options.properties as Node[];
  const allowed = members.find((member) => keyOf(member) === 'allowExportNames')?.value as Node | undefined;
  if (allowed !== undefined) {
    const present = stringsOf(allowed);
    const insertion = present && appendToArray(text, allowed, names.filter((name) => !present.includes(name)));
    return insertion ? [insertion] : [];
  }
  const list = `"allowExportNames": [${names.map((name) => JSON.stringify(name)).join(', ')}]`;
  const last = members.at(-1);
  return [last ? { at: last.end, text: `, ${list}` } : { at: options.start + 1, text: ` ${list} ` }];
}

/** New members at the end of an object: on its line for an object on one line, else each on a line of its own. */
function membersAfter(text: string, object: Node, members: string[]): Insertion {
  const last = (object.properties as Node[]).at(-1);
  if (!text.slice(object.start, object.end).includes('\n')) {
    return last ? { at: last.end, text: `, ${members.join(', ')}` } : { at: object.start + 1, text: ` ${members.join(', ')} ` };
  }
  const indent = last ? indentAt(text, last.start) : `${indentAt(text, object.start)}  `;
  const lines = members.map((member) => `${indent}${member}`).join(',\n');
  return last ? { at: last.end, text: `,\n${lines}` } : { at: object.start + 1, text: `\n${lines}\n${indentAt(text, object.start)}` };
}

interface Insertion {
  at: number;
  text: string;
}

/** Adds the missing names after the last element of an array, on its line or, for an array one a line, on lines of their own. */
function appendToArray(text: string, node: Node, missing: string[]): Insertion | undefined {
  if (missing.length === 0) return undefined;
  const elements = node.elements as Node[];
  const quoted = missing.map((name) => JSON.stringify(name));
  const last = elements.at(-1);
  if (last === undefined) return { at: node.start + 1, text: quoted.join(', ') };
  const multiline = text.slice(node.start, last.start).includes('\n');
  const separator = multiline ? `,\n${indentAt(text, last.start)}` : ', ';
  return { at: last.end, text: quoted.map((name) => `${separator}${name}`).join('') };
}

/**
 * The app's own JSON oxlint config with Next's plugin enabled, the two rules Next's own lint config
 * makes errors made errors here too (unless the app set them), and Next's build output ignored; the
 * rest of its text (comments, order, spacing) kept. A config without `plugins` ran oxlint's default ones,
 * which stay beside `nextjs`. Undefined for a text that is no object (nothing to extend), and the text
 * itself when it already has both.
 */
export function withNextjsPlugin(text: string): string | undefined {
  let root: Node;
  try {
    root = parseExpression(text.replace(/^\uFEFF/, ' '), { errorRecovery: false }) as unknown as Node;
  } catch {
    return undefined;
  }
  if (root.type !== 'ObjectExpression') return undefined;
  const properties = root.properties as Node[];
  const insertions: Insertion[] = [];
  const added: string[] = [];
  for (const [name, wanted] of [
    ['plugins', texts.OXLINT_NEXT_PLUGINS],
    ['ignorePatterns', texts.OXLINT_NEXT_IGNORES],
  ] as const) {
    const property = properties.find((candidate) => keyOf(candidate) === name);
    if (property === undefined) {
      const list = name === 'plugins' ? [...texts.OXLINT_DEFAULT_PLUGINS, ...wanted] : wanted;
      added.push(`${JSON.stringify(name)}: [${list.map((item) => JSON.stringify(item)).join(', ')}]`);
      continue;
    }
    const value = property.value as Node;
    const present = stringsOf(value);
    if (present === undefined) return undefined;
    const insertion = appendToArray(text, value, wanted.filter((item) => !present.includes(item)));
    if (insertion) insertions.push(insertion);
  }
  const errorRules = Object.entries(texts.OXLINT_NEXT_ERROR_RULES).map(([rule, level]) => `${JSON.stringify(rule)}: ${JSON.stringify(level)}`);
  const rules = properties.find((candidate) => keyOf(candidate) === 'rules')?.value as Node | undefined;
  if (rules === undefined) added.splice(1, 0, `"rules": { ${errorRules.join(', ')} }`);
  else if (rules.type === 'ObjectExpression') {
    insertions.push(...allowingNextExports(text, rules));
    const configured = new Set((rules.properties as Node[]).map(keyOf));
    const missing = errorRules.filter((_, index) => !configured.has(Object.keys(texts.OXLINT_NEXT_ERROR_RULES)[index]));
    if (missing.length > 0) insertions.push(membersAfter(text, rules, missing));
  }
  if (added.length > 0) insertions.push(membersAfter(text, root, added));
  let result = text;
  for (const { at, text: inserted } of insertions.sort((a, b) => b.at - a.at)) result = result.slice(0, at) + inserted + result.slice(at);
  return result;
}

/**
 * An oxlint app keeps oxlint: its JSON config gets oxlint's nextjs plugin and ignores Next's build output;
 * an app linting with oxlint's defaults gets a config of those defaults and the plugin. A TypeScript
 * config is left for a hand edit.
 */
export async function writeOxlintConfig(context: RunContext, manifest: Record<string, unknown>): Promise<void> {
  const { source, target, files } = context;
  safeLog(texts.OXLINT_CONFIG_HEADING);
  const own = await findOxlintConfig(source, manifest);
  if (own === undefined) {
    await files.write(path.join(target, texts.OXLINT_CONFIG_NAME), `${JSON.stringify(texts.oxlintConfig(), null, 2)}\n`);
    return;
  }
  const text = await fs.readFile(path.join(source, own), 'utf8');
  const extended = /\.jsonc?$/.test(own) ? withNextjsPlugin(text) : undefined;
  if (extended === undefined) {
    safeLog(chalk.yellow(texts.OXLINT_CONFIG_KEPT_NOTE(own)));
    return;
  }
  if (extended === text) return;
  safeLog(texts.OXLINT_CONFIG_EXTENDED_NOTE(own));
  await files.replace(path.join(target, own), extended, texts.OXLINT_CONFIG_EXTENDED_DETAILS);
}
