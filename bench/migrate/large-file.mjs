// `migrate -y` of the vite-shop example with one generated 20 MB data module (SIZE_MB) in it: the
// codemods pass over a file that size, so the run should cost little more than copying it.
// Target: under 30 s wall and 1 GB peak memory.
// Usage: node bench/migrate/large-file.mjs   (after `make`)
import { spawnSync } from 'node:child_process';
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { printTable, requireBuilt, root } from '../lib.mjs';

const engine = requireBuilt('build/engine/vandrel.cjs', 'run make first');
const sizeMb = Number(process.env.SIZE_MB ?? 20);
const work = await mkdtemp(path.join(os.tmpdir(), 'vandrel-large-'));
try {
  const source = path.join(work, 'shop');
  await cp(path.join(root, 'examples/vite-shop'), source, { recursive: true });
  const row = '  { id: 1, name: "row", tags: ["a", "b"] },\n';
  const rows = row.repeat(Math.ceil((sizeMb * 1024 * 1024) / row.length));
  await writeFile(path.join(source, 'src/catalog.ts'), `export const mode = import.meta.env.VITE_MODE;\nexport const rows = [\n${rows}];\n`);
  const result = spawnSync('/usr/bin/time', ['-f', '%e %M', process.execPath, engine, 'migrate', 'shop', 'out', '-y'], {
    cwd: work,
    env: { ...process.env, NO_COLOR: '1' },
    encoding: 'utf8',
    maxBuffer: 64 * 1024 * 1024,
  });
  if (result.status !== 0) throw new Error(`migrate failed (${result.status}): ${result.stderr}`);
  const [wall, kilobytes] = result.stderr.trim().split('\n').at(-1).split(' ').map(Number);
  printTable(['file', 'wall s', 'peak MB'], [[`${sizeMb} MB`, wall, Math.round(kilobytes / 1024)]]);
} finally {
  await rm(work, { recursive: true, force: true });
}
