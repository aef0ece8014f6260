// Modules of jscodeshift's package that it leaves untyped.
declare module 'jscodeshift/src/matchNode.js' {
  /** Its own test of a node against a filter object. */
  export default function matchNode(haystack: unknown, needle: unknown): boolean;
}

declare module 'jscodeshift/parser/ts.js' {
  /** The Babel parser with the options of the toolkit's "ts" parser. */
  export default function parser(): { parse(code: string): import('jscodeshift').ASTNode };
}

declare module 'jscodeshift/parser/tsx.js' {
  /** The Babel parser with the options of the toolkit's "tsx" parser. */
  export default function parser(): { parse(code: string): import('jscodeshift').ASTNode };
}
