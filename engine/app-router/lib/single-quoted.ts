// What would end the literal, a comment it is named in, or a script element around the module: each as an escape.
const ESCAPES: Array<[RegExp, string]> = [
  [/\\/g, '\\\\'],
  [/'/g, "\\'"],
  [/\r/g, '\\r'],
  [/\n/g, '\\n'],
  [/\u2028/g, '\\u2028'],
  [/\u2029/g, '\\u2029'],
  [/<\/(script)/gi, '<\\/$1'],
  [/\*\//g, '*\\/'],
];

function escaped(text: string): string {
  return ESCAPES.reduce((out, [pattern, escape]) => out.replace(pattern, escape), text);
}

/**
 * A single-quoted string literal for generated code: the one way a name, path, specifier or title
 * from the source project enters it. Ordinary texts come out as 'text'; a quote, backslash, line
 * break (U+2028 and U+2029 included), a closing comment mark or `</script>` cannot end the literal, nor a comment
 * that names the text through it.
 */
export function singleQuoted(text: string): string {
  return `'${escaped(text)}'`;
}
