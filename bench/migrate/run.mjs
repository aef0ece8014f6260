// Wall time and peak memory of `migrate -y` against a baseline that copies the project and parses
// each source once with @babel/parser. Cases: the vite-shop example and a generated project.
// Usage: node bench/migrate/run.mjs   (after `node scripts/build-engine.mjs`)
// Settings: RUNS (default 3), COMPONENTS (default 1000).
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { generateProject } from './generate-project.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const engine = path.join(root, 'build/engine/vandrel.cjs');
const runs = Number(process.env.RUNS ?? 3);
const components = Number(process.env.COMPONENTS ?? 1000);
const TIME = '/usr/bin/time';
const useTime = existsSync(TIME);

if (!existsSync(engine)) {
  console.error(`${engine} is missing: run node scripts/build-engine.mjs first`);
  process.exit(1);
}

/** Runs node with `args` once; gives the wall time in seconds and the peak resident memory in MB. */
async function measure(args, work) {
  const env = { ...process.env, NO_COLOR: '1' };
  delete env.FORCE_COLOR;
  const peakFile = path.join(work, 'peak.txt');
  const command = useTime ? TIME : process.execPath;
  const commandArgs = useTime
    ? ['-v', process.execPath, ...args]
    : ['--require', path.join(here, 'peak-memory.cjs'), ...args];
  if (!useTime) env.BENCH_PEAK_FILE = peakFile;
  const start = performance.now();
  const result = spawnSync(command, commandArgs, { cwd: work, env, stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8' });
  const seconds = (performance.now() - start) / 1000;
  if (result.status !== 0) throw new Error(`${args.join(' ')} failed with ${result.status}:\n${result.stderr}`);
  const kilobytes = useTime
    ? Number(/Maximum resident set size \(kbytes\): (\d+)/.exec(result.stderr)[1])
    : Number(await readFile(peakFile, 'utf8'));
  return { seconds, megabytes: kilobytes / 1024 };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function benchCase(name, source, work) {
  const migrate = [];
  const baseline = [];
  for (let i = 0; i < runs; i++) {
    await rm(path.join(work, 'out'), { recursive: true, force: true });
    migrate.push(await measure([engine, 'migrate', source, 'out', '-y'], work));
    await rm(path.join(work, 'out'), { recursive: true, force: true });
    baseline.push(await measure([path.join(here, 'baseline.mjs'), source, 'out'], work));
  }
  await rm(path.join(work, 'out'), { recursive: true, force: true });
  const m = { seconds: median(migrate.map((r) => r.seconds)), megabytes: median(migrate.map((r) => r.megabytes)) };
  const b = { seconds: median(baseline.map((r) => r.seconds)), megabytes: median(baseline.map((r) => r.megabytes)) };
  return { name, m, b };
}

const work = await mkdtemp(path.join(os.tmpdir(), 'vandrel-bench-migrate-'));
try {
  await cp(path.join(root, 'examples/vite-shop'), path.join(work, 'vite-shop'), { recursive: true });
  await generateProject(path.join(work, 'generated'), components);
  const rows = [
    await benchCase('examples/vite-shop', 'vite-shop', work),
    await benchCase(`generated, ${components} components`, 'generated', work),
  ];
  console.log(`Median of ${runs} runs; peak memory from ${useTime ? '/usr/bin/time -v' : 'process.resourceUsage()'}.`);
  console.log('');
  console.log('| project | migrate wall (s) | migrate peak (MB) | baseline wall (s) | baseline peak (MB) | wall ratio | memory ratio |');
  console.log('|---|---:|---:|---:|---:|---:|---:|');
  for (const { name, m, b } of rows) {
    console.log(
      `| ${name} | ${m.seconds.toFixed(2)} | ${m.megabytes.toFixed(0)} | ${b.seconds.toFixed(2)} | ${b.megabytes.toFixed(0)} | ${(m.seconds / b.seconds).toFixed(1)} | ${(m.megabytes / b.megabytes).toFixed(1)} |`,
    );
  }
} finally {
  await rm(work, { recursive: true, force: true });
}
