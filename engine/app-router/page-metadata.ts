import type { ASTNode as AstNode, JSXElement } from 'jscodeshift';
import { bareParse } from '../transforms/lib/bare-parse.js';
import { findAll } from '../transforms/lib/find-all.js';
import { parserForExtension } from '../transforms/lib/parser-for-extension.js';

const j = parserForExtension('tsx');

const HELMET_MODULES = new Set(['react-helmet', 'react-helmet-async']);
const ENTITIES: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };

/** What a page component says about its document head through Helmet. */
export interface PageHead {
  title?: string;
  description?: string;
  /** The line of a title computed at render time, which no static metadata can hold. */
  dynamicTitleLine?: number;
}

/**
 * The static `<title>` and `<meta name="description">` inside a page module's `<Helmet>`; a title
 * built from expressions is only reported by line. A module the parser rejects tells nothing.
 */
export function readPageHead(moduleText: string): PageHead {
  if (!moduleText.includes('react-helmet')) return {};
  let root;
  try {
    // Only read: the bare parser's tree will do.
    root = j(bareParse('tsx', moduleText));
  } catch {
    return {};
  }
  const helmetNames = new Set<string>();
  findAll(root, j.ImportDeclaration).forEach(({ node }) => {
    if (!HELMET_MODULES.has(String(node.source.value))) return;
    for (const specifier of node.specifiers ?? []) {
      const imported = specifier.type === 'ImportSpecifier' ? specifier.imported.name : 'Helmet';
      if (imported === 'Helmet' && specifier.local) helmetNames.add(String(specifier.local.name));
    }
  });
  const head: PageHead = {};
  findAll(root, j.JSXElement)
    .filter(({ node }) => helmetNames.has(tagName(node)))
    .forEach(({ node }) => {
      for (const child of node.children ?? []) {
        if (child.type !== 'JSXElement') continue;
        if (tagName(child) === 'title' && head.title === undefined) {
          const title = staticText(child);
          if (title === undefined) head.dynamicTitleLine ??= child.loc?.start.line;
          else head.title = title;
        } else if (tagName(child) === 'meta' && attribute(child, 'name') === 'description') {
          head.description ??= attribute(child, 'content');
        }
      }
    });
  return head;
}

function tagName(element: JSXElement): string {
  const name = element.openingElement.name;
  return name.type === 'JSXIdentifier' ? name.name : '';
}

/** The text of an element made only of text and string literals, or undefined. */
function staticText(element: JSXElement): string | undefined {
  let text = '';
  for (const child of element.children ?? []) {
    if (child.type === 'JSXText') text += decodeEntities(child.value);
    else if (child.type === 'JSXExpressionContainer' && isString(child.expression)) text += stringOf(child.expression);
    else return undefined;
  }
  const collapsed = text.replace(/\s+/g, ' ').trim();
  return collapsed || undefined;
}

function attribute(element: JSXElement, name: string): string | undefined {
  for (const attr of element.openingElement.attributes ?? []) {
    if (attr.type !== 'JSXAttribute' || attr.name.name !== name || !attr.value) continue;
    if (isString(attr.value)) return stringOf(attr.value);
    if (attr.value.type === 'JSXExpressionContainer' && isString(attr.value.expression)) return stringOf(attr.value.expression);
  }
  return undefined;
}

function isString(node: AstNode): boolean {
  return (
    node.type === 'StringLiteral' ||
    (node.type === 'Literal' && typeof (node as { value: unknown }).value === 'string') ||
    (node.type === 'TemplateLiteral' && node.expressions.length === 0)
  );
}

function stringOf(node: AstNode): string {
  if (node.type === 'TemplateLiteral') return node.quasis[0]?.value.cooked ?? '';
  return String((node as { value: unknown }).value);
}

export function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, entity: string) => {
    if (entity.startsWith('#x') || entity.startsWith('#X')) return String.fromCodePoint(parseInt(entity.slice(2), 16));
    if (entity.startsWith('#')) return String.fromCodePoint(parseInt(entity.slice(1), 10));
    return ENTITIES[entity] ?? whole;
  });
}
