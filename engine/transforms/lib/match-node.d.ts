// jscodeshift's own test of a node against a filter object, which its package leaves untyped.
declare module 'jscodeshift/src/matchNode.js' {
  export default function matchNode(haystack: unknown, needle: unknown): boolean;
}
