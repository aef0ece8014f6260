import jscodeshift, { type JSCodeshift } from 'jscodeshift';
import type { TypeScriptExtension } from './file-extension.js';

// Binding the toolkit to a parser copies every builder and type onto a new object: do it once per kind.
const toolkits = new Map<TypeScriptExtension, JSCodeshift>();

/**
 * The toolkit bound to the parser of the file's kind: "tsx" understands JSX, "ts" does not,
 * so angle-bracket type assertions (`<T>value`) in .ts files still parse.
 */
export function parserForExtension(extension: TypeScriptExtension): JSCodeshift {
  let toolkit = toolkits.get(extension);
  if (!toolkit) {
    toolkit = jscodeshift.withParser(extension);
    toolkits.set(extension, toolkit);
  }
  return toolkit;
}
