import type { ParserOptions } from '@babel/parser';
import toolkitOptions from 'jscodeshift/parser/tsOptions.js';
import type { ParserKind } from './file-extension.js';

const TYPESCRIPT_PLUGINS = toolkitOptions.plugins ?? [];

/**
 * The options of the toolkit's own "ts" and "tsx" parsers ("tsx" adds JSX), tokens included; for
 * JavaScript the same without TypeScript, JSX on: a type annotation is then the syntax error it is
 * in the browser, and `<T>(x) => x` reads as the JSX it would be.
 */
export const TOOLKIT_PARSER_OPTIONS: Record<ParserKind, ParserOptions> = {
  ts: toolkitOptions,
  tsx: { ...toolkitOptions, plugins: ['jsx', ...TYPESCRIPT_PLUGINS] },
  jsx: { ...toolkitOptions, plugins: ['jsx', ...TYPESCRIPT_PLUGINS.filter((plugin) => plugin !== 'typescript')] },
};
