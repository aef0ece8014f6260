import type { Collection } from 'jscodeshift';
import type { PrintOptions } from './print-options.js';
import { shareUnchangedSubtrees } from './unchanged-subtrees.js';

/**
 * Prints the whole file back to text. `untouched` are top-level statements known to be as parsed.
 *
 * When the module body grows or shrinks the printer lays the program out anew and follows every
 * directive with its own ";", while the directive's kept source already ends with one: a file that
 * begins with `'use client';` would come out as `'use client';;`. Ending each directive's kept
 * source at its literal lets the printer add the one semicolon; a program that is patched in place
 * still keeps the original text between the directives and the body.
 */
export function printModule(root: Collection, options: PrintOptions = {}, untouched?: ReadonlySet<object>): string {
  const program = root.get().node.program;
  for (const directive of program?.directives ?? []) {
    if (directive.loc && directive.value?.loc) directive.loc.end = directive.value.loc.end;
  }
  const restore = shareUnchangedSubtrees(root.get().node, untouched);
  try {
    return root.toSource(options);
  } finally {
    restore();
  }
}
