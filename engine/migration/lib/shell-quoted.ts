// What a POSIX shell reads as more than a letter of a word: blanks, quotes, expansions, globs, operators.
const SHELL_SPECIAL = /[\s"'\\$`!*?[\]{}()<>|&;#~^]|^$/u;

/**
 * A path as the user can paste it into a shell: as it is when no character in it means anything to the
 * shell, else in single quotes (a quote inside closes them, adds an escaped one and opens them again).
 */
export function shellQuoted(text: string): string {
  return SHELL_SPECIAL.test(text) ? `'${text.replace(/'/g, `'\\''`)}'` : text;
}
