import fs from 'node:fs';
import path from 'node:path';
import type { ASTNode as AstNode } from 'jscodeshift';
import type { AnyNode } from './visit.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import type { ModuleAlias } from './project-modules.js';
import { visit } from './visit.js';

const VITE_CONFIGS = ['vite.config.ts', 'vite.config.mts', 'vite.config.js', 'vite.config.mjs'];

/** tsconfig `paths` as aliases: `"@pages/*": ["./src/pages/*"]` gives `@pages` -> `src/pages`. */
export function tsconfigAliases(compilerOptions: Record<string, unknown>): ModuleAlias[] {
  const paths = compilerOptions.paths;
  if (typeof paths !== 'object' || paths === null) return [];
  const baseUrl = typeof compilerOptions.baseUrl === 'string' ? compilerOptions.baseUrl : '.';
  const aliases: ModuleAlias[] = [];
  for (const [pattern, targets] of Object.entries(paths as Record<string, unknown>)) {
    const first = Array.isArray(targets) ? targets[0] : undefined;
    if (typeof first !== 'string') continue;
    const wildcard = pattern.endsWith('/*');
    const find = wildcard ? pattern.slice(0, -2) : pattern;
    const replacement = path.posix.normalize(path.posix.join(baseUrl, wildcard ? first.replace(/\/\*$/, '') : first));
    if (!find.includes('*') && !replacement.startsWith('..')) aliases.push({ find, replacement: trimDot(replacement), wildcard });
  }
  return aliases;
}

/**
 * The `resolve.alias` entries of the project's vite.config, in either form Vite takes (an object, or
 * a list of `{ find, replacement }`), where the replacement is a folder of the project written as a
 * root path (`'/src/pages'`) or built from `__dirname` / `import.meta.url`.
 */
export function viteAliases(project: string): ModuleAlias[] {
  const file = VITE_CONFIGS.map((name) => path.join(project, name)).find((candidate) => fs.existsSync(candidate));
  if (!file) return [];
  let program: AstNode;
  try {
    program = bareParse('ts', fs.readFileSync(file, 'utf8'));
  } catch {
    return [];
  }
  const aliases: ModuleAlias[] = [];
  visit(program, (node) => {
    if (node.type !== 'ObjectProperty' || keyName(node.key) !== 'alias') return;
    const value = node.value as AnyNode;
    if (value.type === 'ObjectExpression') {
      for (const property of value.properties) {
        if (property.type !== 'ObjectProperty') continue;
        const find = keyName(property.key);
        const replacement = folderOf(property.value);
        if (find !== undefined && replacement !== undefined) aliases.push({ find, replacement, wildcard: false });
      }
    } else if (value.type === 'ArrayExpression') {
      for (const entry of value.elements) {
        if (entry?.type !== 'ObjectExpression') continue;
        const field = (name: string) => entry.properties.find((property: any) => property.type === 'ObjectProperty' && keyName(property.key) === name)?.value;
        const find = field('find');
        const replacement = field('replacement') && folderOf(field('replacement'));
        if (find?.type === 'StringLiteral' && replacement !== undefined) aliases.push({ find: find.value, replacement, wildcard: false });
      }
    }
  });
  return aliases;
}

/** The project folder an alias replacement names, relative and posix; undefined when it cannot be read. */
function folderOf(node: AnyNode): string | undefined {
  const parts: string[] = [];
  let rooted = false;
  visit(node, (inner) => {
    if (inner.type === 'StringLiteral') parts.push(String((inner as any).value));
    else if (inner.type === 'TemplateElement') parts.push(String((inner as any).value.cooked ?? ''));
    else if (inner.type === 'Identifier' && (inner as any).name === '__dirname') rooted = true;
    else if (inner.type === 'MetaProperty') rooted = true;
  });
  if (parts.length === 0) return undefined;
  // '/src/pages' in a plain string means the project root to Vite, as does a path built from the config's folder.
  if (!rooted && !parts[0].startsWith('/')) return undefined;
  const joined = path.posix.normalize(path.posix.join('/', ...parts));
  const relative = joined.replace(/^\/+/, '').replace(/\/+$/, '');
  return relative === '' || relative.startsWith('..') ? undefined : relative;
}

function keyName(key: AnyNode): string | undefined {
  if (key.type === 'Identifier') return key.name;
  if (key.type === 'StringLiteral') return key.value;
  return undefined;
}

function trimDot(relative: string): string {
  return relative.replace(/^\.\//, '').replace(/\/$/, '') || '.';
}
