import {
  helmetCodemod,
  importsRouterCompat,
  onlyWhen,
  routerEnhancedCodemod,
  runCodemods,
  smartUseClientCodemod,
  staticImageImportsCodemod,
  viteEnvCodemod,
  type Codemod,
} from '../../transforms/index.js';
import { errorMessage } from '../../kernel/error-message.js';
import { holdingOutput, type HeldLine } from '../../kernel/safe-console.js';
import type { OutletTarget } from '../../transforms/lib/codemod-frame.js';

const BYTE_ORDER_MARK = '\uFEFF';

/**
 * The chain every source of a migration goes through, in this order. Every file takes the enhanced
 * router step: it renames only values bound to the router's hooks, where the legacy one renames by
 * name and would rewrite a prop called `location`. Head management is looked at only in files that
 * name React Helmet.
 */
export const MIGRATION_CODEMODS: readonly Codemod[] = [
  routerEnhancedCodemod,
  viteEnvCodemod,
  staticImageImportsCodemod,
  onlyWhen(helmetCodemod, (text) => text.includes('react-helmet')),
  smartUseClientCodemod,
];

/** What the codemods made of one source. */
export interface FileOutcome {
  /** What the codemods printed, in order, held back to be printed in the file's turn. */
  output: HeldLine[];
  /** The codemods that changed the text, in chain order (the ones before a failure included). */
  changedBy: string[];
  /** The new text, with the file's own byte order mark and line breaks; absent when unchanged. */
  text?: string;
  importsRouterCompat: boolean;
  /** The message of a failure that stopped the chain: the file is then left as it was. */
  failure?: string;
}

/**
 * Runs the migration's codemods over one source text, with what they print held back, so that a
 * caller working on several files at once (or a worker thread) can print each file's lines in turn.
 */
export function transformSource(original: string, shownPath: string, outlets?: OutletTarget): FileOutcome {
  const { result: outcome, lines: output } = holdingOutput(() => {
    const { text: start, restore } = withLineFeeds(original);
    const result = runCodemods(start, shownPath, MIGRATION_CODEMODS, outlets ? { outlets } : {});
    const changedBy = result.steps.filter((step) => step.changed).map((step) => step.name);
    if (result.error !== undefined) return { changedBy, importsRouterCompat: false, failure: errorMessage(result.error) };
    return {
      changedBy,
      ...(result.text === start ? {} : { text: restore(result.text) }),
      importsRouterCompat: importsRouterCompat(result.text),
    };
  });
  return { output, ...outcome };
}

/**
 * The transforms print line feeds; a file is handed to them with line feeds and no byte order
 * mark, and `restore` gives a changed text back the file's own CRLF breaks and mark.
 */
function withLineFeeds(original: string): { text: string; restore: (text: string) => string } {
  const hasMark = original.startsWith(BYTE_ORDER_MARK);
  const body = hasMark ? original.slice(1) : original;
  const crlf = body.includes('\r\n');
  const text = crlf ? body.replace(/\r\n/g, '\n') : body;
  return {
    text,
    restore: (changed) => (hasMark ? BYTE_ORDER_MARK : '') + (crlf ? changed.replace(/\r?\n/g, '\r\n') : changed),
  };
}
