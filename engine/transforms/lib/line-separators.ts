import { bareParse } from './bare-parse.js';
import type { ParserKind } from './file-extension.js';

type AnyNode = any;

const SEPARATOR = /[\u2028\u2029]/;
const SEPARATORS = /[\u2028\u2029]/g;

type Where = 'code' | 'jsx-attribute' | 'jsx-text';
type Span = { start: number; end: number; where: Where };

// How each place writes a separator: JSX takes no escapes; its text is printed from its value, so a
// separator there becomes an expression of its own.
const WRITTEN: Record<Where, (hex: string) => string> = {
  code: (hex) => `\\u${hex}`,
  'jsx-attribute': (hex) => `&#x${hex};`,
  'jsx-text': (hex) => `{'\\u${hex}'}`,
};

/** The literals of a tree where a separator may stand as written text: strings, template pieces and JSX text. */
function literalSpans(node: AnyNode, inJsxAttribute: boolean, spans: Span[]): void {
  if (!node || typeof node.type !== 'string') return;
  if (node.type === 'StringLiteral' || node.type === 'DirectiveLiteral' || node.type === 'TemplateElement' || node.type === 'JSXText') {
    spans.push({ start: node.start, end: node.end, where: node.type === 'JSXText' ? 'jsx-text' : inJsxAttribute ? 'jsx-attribute' : 'code' });
    return;
  }
  for (const key of Object.keys(node)) {
    if (key === 'loc' || key === 'extra' || key === 'comments' || key === 'leadingComments' || key === 'trailingComments' || key === 'innerComments') continue;
    const value = node[key];
    const jsxValue = node.type === 'JSXAttribute' && key === 'value';
    if (Array.isArray(value)) for (const child of value) literalSpans(child, jsxValue, spans);
    else if (value && typeof value === 'object') literalSpans(value, jsxValue, spans);
  }
}

/**
 * The text with each U+2028 and U+2029 written inside a literal turned into its escape (`\u2028`,
 * `&#x2028;` in a JSX attribute, `{'\u2028'}` in JSX text): the same program. Valid since ES2019, a raw one is read by the printer's line
 * splitting as a line feed, which ends a string literal early (a syntax error) and changes a template
 * or JSX text. One in a comment or between tokens is left: it breaks a line there anyway. A text the
 * parser rejects comes back as it is, to fail with the parser's own message.
 */
export function withLineSeparatorsEscaped(kind: ParserKind, text: string): string {
  if (!SEPARATOR.test(text)) return text;
  let tree: AnyNode;
  try {
    tree = bareParse(kind, text);
  } catch {
    return text;
  }
  const spans: Span[] = [];
  literalSpans(tree.program, false, spans);
  spans.sort((a, b) => a.start - b.start);
  let out = '';
  let at = 0;
  for (const { start, end, where } of spans) {
    const inside = text.slice(start, end);
    if (!SEPARATOR.test(inside)) continue;
    out += text.slice(at, start) + inside.replace(SEPARATORS, (separator) => WRITTEN[where](separator.charCodeAt(0).toString(16)));
    at = end;
  }
  return out + text.slice(at);
}
