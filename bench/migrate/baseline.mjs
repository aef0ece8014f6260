// The floor a migration is measured against: copy the project once and parse each source once.
// Usage: node bench/migrate/baseline.mjs <source> <target>
import { parse } from '@babel/parser';
import { cp, readFile } from 'node:fs/promises';
import { glob } from 'glob';
import path from 'node:path';

const [source, target] = process.argv.slice(2);
const skipped = /(^|[\\/])(node_modules|dist|build|\.git)([\\/]|$)/;
await cp(source, target, { recursive: true, filter: (entry) => !skipped.test(path.relative(source, entry)) });
let parsed = 0;
for (const file of await glob('src/**/*.{ts,tsx}', { cwd: source })) {
  const text = await readFile(path.join(source, file), 'utf8');
  parse(text, { sourceType: 'module', plugins: file.endsWith('.tsx') ? ['typescript', 'jsx'] : ['typescript'] });
  parsed += 1;
}
if (parsed === 0) throw new Error('nothing parsed');
