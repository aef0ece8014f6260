// Modules of jscodeshift's package that it leaves untyped.
declare module 'jscodeshift/src/matchNode.js' {
  /** Its own test of a node against a filter object. */
  export default function matchNode(haystack: unknown, needle: unknown): boolean;
}

declare module 'jscodeshift/parser/tsOptions.js' {
  /** The Babel parser options the toolkit's "ts" and "tsx" parsers share ("tsx" adds the JSX plugin). */
  const options: import('@babel/parser').ParserOptions;
  export default options;
}
