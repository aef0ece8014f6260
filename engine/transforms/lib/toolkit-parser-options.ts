import type { ParserOptions } from '@babel/parser';
import toolkitOptions from 'jscodeshift/parser/tsOptions.js';
import type { TypeScriptExtension } from './file-extension.js';

/** The options of the toolkit's own "ts" and "tsx" parsers ("tsx" adds JSX), tokens included. */
export const TOOLKIT_PARSER_OPTIONS: Record<TypeScriptExtension, ParserOptions> = {
  ts: toolkitOptions,
  tsx: { ...toolkitOptions, plugins: ['jsx', ...(toolkitOptions.plugins ?? [])] },
};
