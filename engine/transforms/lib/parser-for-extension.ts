import jscodeshift, { type JSCodeshift } from 'jscodeshift';
import type { TypeScriptExtension } from './file-extension.js';

/**
 * The toolkit bound to the parser of the file's kind: "tsx" understands JSX, "ts" does not,
 * so angle-bracket type assertions (`<T>value`) in .ts files still parse.
 */
export function parserForExtension(extension: TypeScriptExtension): JSCodeshift {
  return jscodeshift.withParser(extension);
}
