/** The two printer settings the transforms choose between; anything left out takes the printer's default. */
export interface PrintOptions {
  quote?: 'single' | 'double' | 'auto';
  lineTerminator?: string;
}

/** Single quotes for new string literals and line feeds for every line break, untouched text included. */
export const SINGLE_QUOTE_LF: PrintOptions = { quote: 'single', lineTerminator: '\n' };
