type AnyNode = any;

// Statements shorter than this are left in: a placeholder saves little on them.
const SHORTEST_PLACED = 32;

/**
 * A text in which some top-level statements stand as placeholders: each a tagged template of the
 * statement's size, on its lines, with its indentation, which the parser reads as a handful of nodes
 * where the statement had thousands. The printer keeps an untouched statement's text, so the
 * placeholders come out of a print as they went in, and the statements go back in by text.
 */
export interface Placeholders {
  /** The text with the placeholders. */
  text: string;
  /** The text the statements come from. */
  source: string;
  bodyLength: number;
  placed: Array<{ index: number; start: number; end: number; placeholder: string }>;
  /** What every placeholder begins with, and no other text in the source. */
  opening: string;
}

/**
 * The source with `statements` (top-level statements of a tree for reading parsed from it) as
 * placeholders, those that can stand as one: a statement alone on its lines from the first column, and
 * long enough for the tag. Undefined when none can.
 */
export function withPlaceholders(source: string, body: readonly AnyNode[], statements: ReadonlySet<object>): Placeholders | undefined {
  let tag = '_v';
  while (source.includes(`${tag}\``)) tag += 'v';
  const opening = `${tag}\``;
  const placed: Placeholders['placed'] = [];
  const parts: string[] = [];
  let from = 0;
  body.forEach((statement, index) => {
    if (!statements.has(statement)) return;
    const { start, end } = statement as { start: number; end: number };
    if (!standsAlone(source, start, end)) return;
    const firstLineEnd = source.indexOf('\n', start);
    if ((firstLineEnd === -1 || firstLineEnd > end ? end : firstLineEnd) - start < opening.length + 1) return;
    // Within a template only a backquote, a backslash and `${` mean anything: each becomes a letter.
    const placeholder = opening + source.slice(start + opening.length, end - 1).replace(/[`\\$]/g, 'x') + '`';
    parts.push(source.slice(from, start), placeholder);
    placed.push({ index, start, end, placeholder });
    from = end;
  });
  if (placed.length === 0) return undefined;
  parts.push(source.slice(from));
  return { text: parts.join(''), source, bodyLength: body.length, placed, opening };
}

/** A statement from the first column of its line, long enough, with nothing after it on its last line. */
function standsAlone(source: string, start: number, end: number): boolean {
  if (typeof start !== 'number' || typeof end !== 'number' || end - start < SHORTEST_PLACED) return false;
  if (start > 0 && source.charCodeAt(start - 1) !== 10) return false;
  for (let at = end; at < source.length; at++) {
    const code = source.charCodeAt(at);
    if (code === 10) return true;
    if (code !== 32 && code !== 9) return false;
  }
  return true;
}

/** Whether the parser read every placeholder as a statement of its own, where its statement stood. */
export function placeholdersParsed(body: readonly AnyNode[], placeholders: Placeholders): boolean {
  if (body.length !== placeholders.bodyLength) return false;
  return placeholders.placed.every(({ index, start, end }) => {
    const statement = body[index];
    return statement?.type === 'ExpressionStatement' && statement.start === start && statement.end === end;
  });
}

/** The printed text with each statement back for its placeholder; undefined when the print did not keep them all, in order. */
export function withStatementsBack(printed: string, placeholders: Placeholders): string | undefined {
  const parts: string[] = [];
  let from = 0;
  for (const { start, end, placeholder } of placeholders.placed) {
    const at = printed.indexOf(placeholder, from);
    if (at === -1) return undefined;
    parts.push(printed.slice(from, at), placeholders.source.slice(start, end));
    from = at + placeholder.length;
  }
  const rest = printed.slice(from);
  if (rest.includes(placeholders.opening) || parts.some((part, index) => index % 2 === 0 && part.includes(placeholders.opening))) return undefined;
  parts.push(rest);
  return parts.join('');
}
