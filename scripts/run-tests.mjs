// Runs every engine test file (*.test.ts beside the code or under test/) with node's own runner.
import { spawnSync } from 'node:child_process';
import { globSync } from 'glob';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const patterns = process.argv.slice(2);
const files = globSync(patterns.length ? patterns : ['engine/**/*.test.ts', 'test/**/*.test.ts', 'bench/**/*.test.ts', 'scripts/**/*.test.mjs'], {
  cwd: root,
  ignore: ['**/node_modules/**', '**/fixtures/**'],
}).sort();
if (files.length === 0) {
  console.error('no test files found');
  process.exit(1);
}
const result = spawnSync(process.execPath, ['--import', 'tsx', '--test', '--test-concurrency=2', ...files], {
  cwd: root,
  stdio: 'inherit',
});
process.exit(result.status ?? 1);
