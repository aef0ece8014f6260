import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { runCodemod, type TreeCodemod } from './lib/codemod-frame.js';
import { isScriptExtension } from './lib/file-extension.js';
import { SINGLE_QUOTE_LF } from './lib/print-options.js';
import { findAll } from './lib/find-all.js';

type AnyNode = any;

const VITE_PREFIX = 'VITE_';
const NEXT_PREFIX = 'NEXT_PUBLIC_';
const VITE_BUILT_INS = ['MODE', 'DEV', 'PROD', 'SSR', 'BASE_URL'];

/**
 * Vite's `import.meta.env` values to what Next.js has: `VITE_X` to `process.env.NEXT_PUBLIC_X`,
 * `MODE`, `DEV` and `PROD` to tests of `NODE_ENV`, `SSR` to the absence of `window`, and `BASE_URL`
 * to the base path set as `NEXT_PUBLIC_BASE_PATH`. Every `process.env` read stays a literal member
 * access, the only form Next.js inlines into the browser bundle. Computed reads and other names
 * are left as written.
 */
export const viteEnvCodemod: TreeCodemod<EnvRead[]> = {
  kind: 'tree',
  name: 'vite-env-variables',
  print: SINGLE_QUOTE_LF,
  accepts: (file) => isScriptExtension(file.extension),
  mustParse: () => false,
  mayApply: (text) => text.includes('import.meta.env'),
  printsUnchanged: false,
  find(j, root) {
    const reads = findEnvReads(j, root);
    return reads.length > 0 ? reads : undefined;
  },
  mutate(j, _root, reads) {
    for (const { path, name } of reads) {
      if (name === 'BASE_URL' && spliceBaseIntoTemplate(j, path)) continue;
      path.replace(buildNextValue(j, name));
    }
  },
  fail(error) {
    throw error;
  },
};

/** The codemod on one text. */
export function convertViteEnvVariables(code: string, filePath: string): string {
  return runCodemod(viteEnvCodemod, code, filePath);
}

interface EnvRead {
  path: ASTPath;
  name: string;
}

function findEnvReads(j: JSCodeshift, root: Collection): EnvRead[] {
  const reads: EnvRead[] = [];
  findAll(root, j.Node).forEach((path) => {
    const node = path.node as AnyNode;
    if (node.type !== 'MemberExpression' && node.type !== 'OptionalMemberExpression') return;
    if (node.computed || node.property?.type !== 'Identifier' || !isImportMetaEnv(node.object)) return;
    const name = node.property.name as string;
    if (name.startsWith(VITE_PREFIX) || VITE_BUILT_INS.includes(name)) reads.push({ path: path as ASTPath, name });
  });
  return reads;
}

/** `import.meta.env` (or `import.meta?.env`). */
function isImportMetaEnv(node: AnyNode): boolean {
  if (node?.type !== 'MemberExpression' && node?.type !== 'OptionalMemberExpression') return false;
  const meta = node.object;
  return (
    !node.computed &&
    node.property?.name === 'env' &&
    meta?.type === 'MetaProperty' &&
    meta.meta?.name === 'import' &&
    meta.property?.name === 'meta'
  );
}

/** In a template the base path goes in as it is and its "/" joins the text after it: `${base}/logo.svg`. */
function spliceBaseIntoTemplate(j: JSCodeshift, path: ASTPath): boolean {
  const template = path.parent?.node as AnyNode;
  if (template?.type !== 'TemplateLiteral') return false;
  const index = template.expressions.indexOf(path.node);
  const after = template.quasis[index + 1];
  if (index === -1 || !after) return false;
  template.quasis[index + 1] = j.templateElement({ raw: `/${after.value.raw}`, cooked: `/${after.value.cooked ?? ''}` }, after.tail);
  path.replace(basePath(j));
  return true;
}

/** `process.env.NEXT_PUBLIC_BASE_PATH ?? ''` */
function basePath(j: JSCodeshift) {
  const env = j.memberExpression(j.memberExpression(j.identifier('process'), j.identifier('env')), j.identifier('NEXT_PUBLIC_BASE_PATH'));
  return j.logicalExpression('??', env, j.stringLiteral(''));
}

function buildNextValue(j: JSCodeshift, name: string) {
  const env = (variable: string) => j.memberExpression(j.memberExpression(j.identifier('process'), j.identifier('env')), j.identifier(variable));
  const production = (operator: '===' | '!==') => j.binaryExpression(operator, env('NODE_ENV'), j.stringLiteral('production'));
  switch (name) {
    case 'MODE':
      return env('NODE_ENV');
    case 'DEV':
      return production('!==');
    case 'PROD':
      return production('===');
    case 'SSR':
      return j.binaryExpression('===', j.unaryExpression('typeof', j.identifier('window')), j.stringLiteral('undefined'));
    case 'BASE_URL':
      // BASE_URL is "/" unless a base is set, and always ends with "/"; a base path never does.
      return j.templateLiteral(
        [j.templateElement({ raw: '', cooked: '' }, false), j.templateElement({ raw: '/', cooked: '/' }, true)],
        [basePath(j)],
      );
    default:
      return env(NEXT_PREFIX + name.slice(VITE_PREFIX.length));
  }
}
