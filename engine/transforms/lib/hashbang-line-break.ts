import type { Collection } from 'jscodeshift';

/**
 * When the module body grows or shrinks the printer lays the program out anew and reuses the
 * hashbang's kept source, which stops before its line break: `#!/usr/bin/env node` would run into
 * the first statement. Extending the kept source to the start of the next line keeps the break.
 * Call before printing a tree whose module body may have changed.
 */
export function keepHashbangLineBreak(root: Collection): void {
  const interpreter = root.get().node.program?.interpreter;
  const loc = interpreter?.loc;
  if (!loc || loc.end.line >= loc.lines.length) return;
  loc.end = { line: loc.end.line + 1, column: 0 };
}
