// The floor a migration is measured against: copy the project once and parse each source once, with the
// @babel/parser setup that jscodeshift's ts/tsx parsers use (the toolkit the engine transforms with).
// Usage: node bench/migrate/baseline.mjs <source> <target>
import { cp, readFile } from 'node:fs/promises';
import { glob } from 'glob';
import tsParser from 'jscodeshift/parser/ts.js';
import tsxParser from 'jscodeshift/parser/tsx.js';
import path from 'node:path';

const [source, target] = process.argv.slice(2);
const skipped = /(^|[\\/])(node_modules|dist|build|\.git)([\\/]|$)/;
const parsers = { ts: tsParser(), tsx: tsxParser() };
await cp(source, target, { recursive: true, filter: (entry) => !skipped.test(path.relative(source, entry)) });
let parsed = 0;
for (const file of await glob('src/**/*.{ts,tsx}', { cwd: source })) {
  parsers[file.endsWith('.tsx') ? 'tsx' : 'ts'].parse(await readFile(path.join(source, file), 'utf8'));
  parsed += 1;
}
if (parsed === 0) throw new Error('nothing parsed');
