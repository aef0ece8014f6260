import type { Collection, JSCodeshift } from 'jscodeshift';
import { bareParse, knownToParse } from './bare-parse.js';
import { eraseTypes } from './erase-types.js';
import { fileExtension, parserKindOf, type ParserKind } from './file-extension.js';
import { withLineSeparatorsEscaped } from './line-separators.js';
import { parserForExtension } from './parser-for-extension.js';
import { printModule } from './print-module.js';
import type { PrintOptions } from './print-options.js';
import { placeholdersParsed, withPlaceholders, withStatementsBack } from './statement-placeholders.js';

/** The file a chain of codemods works on, as the caller named it. */
export interface CodemodFile {
  path: string;
  /** The part of the name after its last ".". */
  extension: string;
  /**
   * What a React Router `<Outlet />` becomes: the layout's `children` (the default), or the compat
   * `Outlet`, which reads the page from the nearest layout, for a component below the layout's own.
   */
  outlets?: OutletTarget;
}

export type OutletTarget = 'children' | 'slot';

/**
 * A codemod over the syntax tree: a cheap look at the text, then find and mutate on the tree the
 * frame hands it. Parsing, printing and handing the tree on to the next codemod are the frame's.
 */
export interface TreeCodemod<Found = any> {
  kind: 'tree';
  name: string;
  /** The parser of a TypeScript file when it is not the file's own. */
  parser?: Exclude<ParserKind, 'jsx'>;
  /** How the printer writes what this codemod changed. */
  print: PrintOptions;
  /** False leaves the file as it is, unparsed (a kind of file the codemod does not take); may throw instead. */
  accepts(file: CodemodFile): boolean;
  /** Whether the text is parsed even when `mayApply` says no: a syntax error is then this codemod's failure. */
  mustParse(text: string): boolean;
  /** A cheap look at the text: false when nothing in it can be this codemod's, so no search runs. */
  mayApply(text: string): boolean;
  /**
   * Whether the look's yes rests only on words many texts hold for other reasons (`location`): `find`
   * then asks a tree for reading first, and the tree the printer can use is parsed only when it finds.
   */
  weakSign?(text: string): boolean;
  /** Whether the printed text differs from the source even when nothing changed (line breaks become line feeds). */
  printsUnchanged: boolean;
  /**
   * `text` is the text the tree was parsed from, for cheap looks before a search. Only reads: it may
   * run first on a tree for reading, to learn whether there is anything to change, and then again on
   * the tree `mutate` changes.
   */
  find(j: JSCodeshift, root: Collection, file: CodemodFile, text: string): Found | undefined;
  /** Changes the tree; false when it found nothing to change after all. */
  mutate(j: JSCodeshift, root: Collection, found: Found, file: CodemodFile): boolean | void;
  /**
   * After `mutate`: top-level statements it left exactly as parsed (no field below them changed), which
   * the printer may take as they are without comparing them to the source's.
   */
  untouched?(found: Found): ReadonlySet<object>;
  /**
   * Top-level statements that none of `find`'s searches and none of `mutate`'s changes reach, read off
   * a tree for reading before anything changes. On a large text the frame may hand both a tree in
   * which these stand as placeholders of their size (`find` still gets the whole text), and put them
   * back into the printed text; when a placeholder does not come through, both run again on the whole
   * tree. `worthAsking` is a look at the text: whether enough of it may lie apart to pay for asking.
   */
  apart?: {
    worthAsking(text: string): boolean;
    statements(j: JSCodeshift, root: Collection, text: string): ReadonlySet<object>;
  };
  /** Touches up the printed text (notes that only text can hold). */
  finish?(printed: string, found: Found): string;
  /** A failure reported and swallowed gives the text to keep; otherwise this throws. */
  fail(error: unknown, text: string, file: CodemodFile): string;
}

/** What a text codemod may ask of the frame. */
export interface TreeAccess {
  /** Throws what `tree()` would throw when the text does not parse; cheap when it is known to. */
  checkSyntax(): void;
  /** The tree of the current text with the file's own parser; throws what the parser throws. */
  tree(): { j: JSCodeshift; root: Collection };
  /** The current text as the printer writes an unchanged tree: every line break a line feed. */
  lineFeeds(): string;
}

/** A codemod over the text, which may read (never change) the tree of the text it is given. */
export interface TextCodemod {
  kind: 'text';
  name: string;
  run(text: string, file: CodemodFile, access: TreeAccess): string;
}

export type Codemod = TreeCodemod | TextCodemod;

export interface CodemodStep {
  name: string;
  changed: boolean;
  /** A failure the codemod did not swallow: its text is then left as it was. */
  error?: unknown;
  /** Step by step only: the text after this step. */
  text?: string;
}

export interface FrameResult {
  text: string;
  steps: CodemodStep[];
  /** The first unswallowed failure when the chain stops at it. */
  error?: unknown;
}

export interface FrameOptions {
  /**
   * Every codemod starts from a tree parsed from the text the one before it printed, and a failure
   * ends only its own step (`convert`, which reports each transformation). Without it, codemods that
   * print alike share one tree and the first failure ends the chain (`migrate`).
   */
  stepByStep?: boolean;
  outlets?: OutletTarget;
  /**
   * Whether a codemod's statements apart stand as placeholders in the tree it changes: by default on
   * large texts that look worth it; `always` wherever they can, `never` nowhere (to compare the two).
   */
  placeholders?: 'always' | 'never';
}

// Texts the printer gives back unchanged from an unchanged tree: it turns any other line break into a line feed.
const LINE_BREAKS_OTHER_THAN_LINE_FEED = /[\r\u2028\u2029]/;

// Below this size a text's statements apart are not worth the parse that finds them.
const LEAST_TEXT_APART = 4096;

interface Tree {
  parser: ParserKind;
  j: JSCodeshift;
  root: Collection;
  /** Parsed from the current text and changed by no codemod since. */
  fresh: boolean;
  /** Top-level statements no change since the parse has touched, as far as the codemods tell. */
  untouched?: ReadonlySet<object>;
}

interface Pending {
  codemod: TreeCodemod;
  found: unknown;
  before: string;
  step: CodemodStep;
}

/**
 * Runs a chain of codemods over one file's text: the text is parsed once, each codemod that can apply
 * finds and mutates on that one tree, and the tree is printed once at the end, only if a codemod
 * changed it. A codemod that prints differently (quotes, a note fill) or parses with another parser
 * takes a tree parsed from the text printed before it; a text codemod gets the printed text and may
 * read the tree that printed it. A codemod whose change follows another's on the shared tree has the
 * tree printed in between, which tells whether the first one changed the text; one that fails on the
 * shared tree runs again on a tree parsed from that text.
 */
export function runCodemods(text: string, filePath: string, codemods: readonly Codemod[], options: FrameOptions = {}): FrameResult {
  const file: CodemodFile = { path: filePath, extension: fileExtension(filePath), ...(options.outlets ? { outlets: options.outlets } : {}) };
  return new FrameRun(text, file, options.stepByStep === true, options.placeholders).run(codemods);
}

class FrameRun {
  private tree: Tree | undefined;
  private pending: Pending | undefined;
  private parseFailure: { parser: ParserKind; text: string; error: unknown } | undefined;
  /** A text printed from a tree, known to parse as a tree's own text is (the tree itself was let go). */
  private printedText: { parser: ParserKind; text: string } | undefined;
  /** A tree for reading only, of the text it names (the printer cannot write it). */
  private bareTree: { parser: ParserKind; text: string; j: JSCodeshift; root: Collection } | undefined;
  private readonly steps: CodemodStep[] = [];

  constructor(
    private text: string,
    private readonly file: CodemodFile,
    private readonly stepByStep: boolean,
    private readonly placeholders?: 'always' | 'never',
  ) {}

  run(codemods: readonly Codemod[]): FrameResult {
    for (const codemod of codemods) {
      const step: CodemodStep = { name: codemod.name, changed: false };
      this.steps.push(step);
      try {
        if (codemod.kind === 'text') this.runText(codemod, step);
        else this.runTree(codemod, step);
        if (this.stepByStep) {
          this.settle();
          step.text = this.text;
        }
      } catch (error) {
        step.error = error;
        this.settleAfterFailure();
        step.text = this.text;
        if (!this.stepByStep) return { text: this.text, steps: this.steps, error };
        // Whatever the failed step half changed goes with its tree.
        this.tree = undefined;
      }
    }
    this.settle();
    return { text: this.text, steps: this.steps };
  }

  private runText(codemod: TextCodemod, step: CodemodStep): void {
    this.settle();
    const before = this.text;
    const after = codemod.run(before, this.file, {
      checkSyntax: () => {
        if (!this.knownToParse(parserKindOf(this.file.path))) this.readableTree();
      },
      tree: () => this.readableTree(),
      lineFeeds: () => (LINE_BREAKS_OTHER_THAN_LINE_FEED.test(before) ? printModule(this.printableTree().root, { lineTerminator: '\n' }) : before),
    });
    this.moveTo(after, step);
  }

  private runTree(codemod: TreeCodemod, step: CodemodStep): void {
    if (!codemod.accepts(this.file)) return;
    const own = parserKindOf(this.file.path);
    // A codemod's own parser picks between TypeScript's two; JavaScript is read as JavaScript.
    const parser = own === 'jsx' ? own : (codemod.parser ?? own);
    const applies = codemod.mayApply(this.text) && (codemod.weakSign?.(this.text) !== true || this.mayFind(codemod, parser));
    if (!applies && !codemod.mustParse(this.text)) return;
    if (!applies && this.parsesWithoutTree(codemod, parser)) return;
    try {
      this.changeTree(codemod, step, applies, parser);
    } catch (error) {
      this.dropTree();
      this.moveTo(codemod.fail(error, this.text, this.file), step);
    }
  }

  private changeTree(codemod: TreeCodemod, step: CodemodStep, applies: boolean, parser: ParserKind): void {
    if (applies && this.changeApart(codemod, step, parser)) return;
    const tree = this.treeFor(codemod, parser);
    const shared = !tree.fresh;
    try {
      const found = applies ? codemod.find(tree.j, tree.root, this.file, this.text) : undefined;
      if (found !== undefined) {
        // A second change on the shared tree: print the first one's, to know whether it changed the text.
        if (this.pending) this.settle(true);
        const before = this.text;
        if (codemod.mutate(tree.j, tree.root, found, this.file) !== false) {
          // Statements are known untouched only while a single codemod has changed the tree.
          tree.untouched = tree.fresh ? codemod.untouched?.(found) : undefined;
          tree.fresh = false;
          this.pending = { codemod, found, before, step };
          return;
        }
      }
    } catch (error) {
      if (!shared) throw error;
      // A tree another codemod changed can hold what no parse gives; the printed text's own tree decides.
      this.dropTree();
      this.changeTree(codemod, step, applies, parser);
      return;
    }
    // Nothing changed; the printer would still have written other line breaks as line feeds.
    if (codemod.printsUnchanged && LINE_BREAKS_OTHER_THAN_LINE_FEED.test(this.text)) {
      this.settle();
      this.moveTo(printModule(this.treeFor(codemod, parser).root, codemod.print), step);
    }
  }

  /**
   * Runs `codemod` on a tree in which its statements apart stand as placeholders, when the text is
   * large and no other codemod's change is pending: most of a large page is then parsed for reading
   * only, and the tree the printer can use holds the few statements that change. False when it did not
   * run so: no statement could stand as a placeholder, one did not come through the parser or the
   * printer as it went in, or the codemod failed (the whole tree then tells how).
   */
  private changeApart(codemod: TreeCodemod, step: CodemodStep, parser: ParserKind): boolean {
    const text = this.text;
    if (!codemod.apart || this.stepByStep || this.tree || this.pending || this.placeholders === 'never') return false;
    if (LINE_BREAKS_OTHER_THAN_LINE_FEED.test(text)) return false;
    if (this.placeholders !== 'always' && (text.length < LEAST_TEXT_APART || !codemod.apart.worthAsking(text))) return false;
    try {
      const bare = this.bareTreeFor(parser);
      const placeholders = withPlaceholders(text, bare.root.get().node.program.body, codemod.apart.statements(bare.j, bare.root, text));
      if (!placeholders) return false;
      const j = parserForExtension(parser);
      const root = j(placeholders.text);
      if (!placeholdersParsed(root.get().node.program.body, placeholders)) return false;
      const found = codemod.find(j, root, this.file, text);
      if (found === undefined || codemod.mutate(j, root, found, this.file) === false) return true;
      if (parser === 'jsx') eraseTypes(root);
      const printed = withStatementsBack(printModule(root, codemod.print, codemod.untouched?.(found)), placeholders);
      if (printed === undefined) return false;
      const changed = codemod.finish ? codemod.finish(printed, found) : printed;
      this.moveTo(changed, step);
      this.printedText = { parser, text: changed };
      return true;
    } catch {
      return false;
    }
  }

  /**
   * Whether `find` can find anything, asked of a tree for reading when no tree the printer can use is
   * at hand: a printable tree costs several times a bare one. When the bare tree cannot tell (the text
   * does not parse bare, or the find throws), the full way decides, so what fails fails as before.
   */
  private mayFind(codemod: TreeCodemod, parser: ParserKind): boolean {
    if (this.tree?.parser === parser || this.pending) return true;
    try {
      const { j, root } = this.bareTreeFor(parser);
      return codemod.find(j, root, this.file, this.text) !== undefined;
    } catch {
      return true;
    }
  }

  /**
   * A codemod that only needs to know the text parses, with no tree at hand to ask: the bare parser
   * tells (a fraction of the cost of a tree the printer can use). A text it rejects, or one the printer
   * would still rewrite, takes the full way, so what fails fails with the same message as before.
   */
  private parsesWithoutTree(codemod: TreeCodemod, parser: ParserKind): boolean {
    if (this.tree?.parser === parser || this.pending) return false;
    if (codemod.printsUnchanged && LINE_BREAKS_OTHER_THAN_LINE_FEED.test(this.text)) return false;
    if (this.knownToParse(parser)) return true;
    try {
      this.bareTreeFor(parser);
      return true;
    } catch {
      return false;
    }
  }

  /** Whether the current text parses, as far as is known without parsing it. */
  private knownToParse(parser: ParserKind): boolean {
    return (
      this.tree?.parser === parser ||
      (this.bareTree?.parser === parser && this.bareTree.text === this.text) ||
      (this.printedText?.parser === parser && this.printedText.text === this.text) ||
      knownToParse(parser, this.text)
    );
  }

  /** The bare parser's tree of the current text, parsed once per text; throws what the parser throws. */
  private bareTreeFor(parser: ParserKind): { j: JSCodeshift; root: Collection } {
    if (this.bareTree?.parser === parser && this.bareTree.text === this.text) return this.bareTree;
    const j = parserForExtension(parser);
    this.bareTree = { parser, text: this.text, j, root: j(bareParse(parser, this.text)) };
    return this.bareTree;
  }

  /** Leaves the tree after a failure: an earlier codemod's change on it (only searched since) is printed first. */
  private dropTree(): void {
    this.settleAfterFailure();
    this.pending = undefined;
    this.tree = undefined;
  }

  /** A tree for `codemod` to change: the shared one when it prints alike, else one parsed from the printed text. */
  private treeFor(codemod: TreeCodemod, parser: ParserKind): Tree {
    if (this.pending && !this.canShare(this.pending.codemod, codemod, parser)) this.settle();
    const tree = this.tree;
    if (tree && tree.parser === parser && (tree.fresh || (!this.stepByStep && this.pending !== undefined))) return tree;
    return this.parse(parser);
  }

  private canShare(previous: TreeCodemod, next: TreeCodemod, parser: ParserKind): boolean {
    return (
      !this.stepByStep &&
      this.tree?.parser === parser &&
      previous.finish === undefined &&
      previous.print.quote === next.print.quote &&
      previous.print.lineTerminator === next.print.lineTerminator
    );
  }

  /**
   * The tree of the current text, for reading: a printed tree still stands for its text; without one,
   * the bare parser's tree will do (a text it rejects takes the full parse, to fail with its message).
   */
  private readableTree(): { j: JSCodeshift; root: Collection } {
    const parser = parserKindOf(this.file.path);
    if (this.tree && this.tree.parser === parser) return this.tree;
    try {
      return this.bareTreeFor(parser);
    } catch {
      return this.parse(parser);
    }
  }

  /** The tree of the current text that the printer can write. */
  private printableTree(): { j: JSCodeshift; root: Collection } {
    const parser = parserKindOf(this.file.path);
    if (this.tree && this.tree.parser === parser) return this.tree;
    return this.parse(parser);
  }

  private parse(parser: ParserKind): Tree {
    // The same text fails the same way for every codemod that asks.
    if (this.parseFailure && this.parseFailure.parser === parser && this.parseFailure.text === this.text) throw this.parseFailure.error;
    const j = parserForExtension(parser);
    // The printable tree answers every reader from now on: a large file's bare tree is let go.
    if (this.bareTree?.parser === parser) this.bareTree = undefined;
    // The same program, as the tree will read it, so the tree's offsets are offsets of the text.
    this.text = withLineSeparatorsEscaped(parser, this.text);
    try {
      this.tree = { parser, j, root: j(this.text), fresh: true };
    } catch (error) {
      this.parseFailure = { parser, text: this.text, error };
      throw error;
    }
    return this.tree;
  }

  /** Prints the pending change; `keepTree` leaves the printed tree shared with the next codemod. */
  private settle(keepTree = false): void {
    const pending = this.pending;
    if (!pending || !this.tree) return;
    this.pending = undefined;
    // What a codemod builds may carry types, which a JavaScript file cannot hold.
    if (this.tree.parser === 'jsx') eraseTypes(this.tree.root);
    const printed = printModule(this.tree.root, pending.codemod.print, this.tree.untouched);
    const text = pending.codemod.finish ? pending.codemod.finish(printed, pending.found) : printed;
    pending.step.changed = text !== pending.before;
    this.text = text;
    // A printed tree still reads as its text, but only the codemods sharing it may change it further.
    if (!keepTree && pending.codemod.finish) this.tree = undefined;
  }

  /** After a failure the steps before it still say whether they changed the text. */
  private settleAfterFailure(): void {
    try {
      this.settle();
    } catch {
      // A tree the failure left unprintable: the step before it counts as changed.
      if (this.pending) this.pending.step.changed = true;
    }
  }

  private moveTo(text: string, step: CodemodStep): void {
    if (text === this.text) return;
    step.changed = true;
    this.text = text;
    this.tree = undefined;
  }
}

/** One codemod on one text, as the per-codemod functions offer it: a failure it does not swallow is thrown. */
export function runCodemod(codemod: Codemod, text: string, filePath: string, outlets?: OutletTarget): string {
  const result = runCodemods(text, filePath, [codemod], { stepByStep: true, ...(outlets ? { outlets } : {}) });
  const error = result.steps[0]?.error;
  if (error !== undefined) throw error;
  return result.text;
}

/** The codemod, taken only by texts that pass `test` as well: no parse, no search otherwise. */
export function onlyWhen(codemod: TreeCodemod, test: (text: string) => boolean): TreeCodemod {
  return {
    ...codemod,
    mustParse: (text) => test(text) && codemod.mustParse(text),
    mayApply: (text) => test(text) && codemod.mayApply(text),
  };
}
