// `migrate -y` against its floor (copy the project, parse each source once: baseline.mjs), measured in
// the same run: wall time, CPU time (user + system) and peak memory, each the median of RUNS runs.
// Projects: the vite-shop example, the generated 1,000-component project, the real-app-shaped one with
// small files and with a real app's file sizes; with --scaling, generated projects of 250, 500, 1,000 and
// 2,000 components, in milliseconds per file; with --real-size, the real-size project at 350 and 2,000 sources.
// Usage: node bench/migrate/run.mjs [--scaling | --real-size]   (after `node scripts/build-engine.mjs`)
// Settings: RUNS (default 3), COMPONENTS (default 1000), APP_FILES (default 350), SIZES (default
// 250,500,1000,2000), REAL_SIZES (default 350,2000), ENGINE (another engine bundle to time, e.g. one built from an earlier commit with
// `node scripts/build-engine.mjs --outfile`; default build/engine/vandrel.cjs), COMPARE (an engine bundle
// to time in the same runs, taking turns with ENGINE: a before/after in one run), MIGRATE_NODE_FLAGS (node's
// flags for the migration, space-separated; default those the launcher gives `migrate`, empty for none).
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { cp, mkdtemp, readFile, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { fileURLToPath } from 'node:url';
import { median, printTable, requireBuilt, root } from '../lib.mjs';
import { glob } from 'glob';
import { generateApp } from './generate-app.mjs';
import { generateProject } from './generate-project.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const TIME = '/usr/bin/time';
const useTime = existsSync(TIME);
const runs = Number(process.env.RUNS ?? 3);
// What launcher/launcher.cc hands node for `migrate` (node_flags_for), so the bundle runs as the product does.
const LAUNCHER_MIGRATE_FLAGS = ['--max-semi-space-size=24'];
const migrateFlags = process.env.MIGRATE_NODE_FLAGS === undefined ? LAUNCHER_MIGRATE_FLAGS : process.env.MIGRATE_NODE_FLAGS.split(' ').filter(Boolean);

/** Runs node with `args` once: wall and CPU seconds, peak resident memory in MB. */
async function measure(args, work) {
  const env = { ...process.env, NO_COLOR: '1' };
  delete env.FORCE_COLOR;
  const usageFile = path.join(work, 'usage.json');
  const command = useTime ? TIME : process.execPath;
  const commandArgs = useTime ? ['-v', process.execPath, ...args] : ['--require', path.join(here, 'peak-memory.cjs'), ...args];
  if (!useTime) env.BENCH_USAGE_FILE = usageFile;
  const start = performance.now();
  const result = spawnSync(command, commandArgs, { cwd: work, env, stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8' });
  const wall = (performance.now() - start) / 1000;
  if (result.status !== 0) throw new Error(`${args.join(' ')} failed with ${result.status}:\n${result.stderr}`);
  if (!useTime) {
    const usage = JSON.parse(await readFile(usageFile, 'utf8'));
    return { wall, cpu: (usage.userCPUTime + usage.systemCPUTime) / 1e6, peak: usage.maxRSS / 1024 };
  }
  const field = (label) => Number(new RegExp(`${label}: ([\\d.]+)`).exec(result.stderr)[1]);
  return { wall, cpu: field('User time \\(seconds\\)') + field('System time \\(seconds\\)'), peak: field('Maximum resident set size \\(kbytes\\)') / 1024 };
}

const medians = (results) => Object.fromEntries(['wall', 'cpu', 'peak'].map((key) => [key, median(results.map((r) => r[key]))]));

/**
 * Migrates `source` (a folder under `work`) and runs its floor, alternately, RUNS times each; with
 * COMPARE, the other engine's migration takes its turn too, and each engine gets a row of its own.
 */
async function benchCase(name, source, work) {
  const files = (await glob('src/**/*.{ts,tsx}', { cwd: path.join(work, source) })).length;
  const engine = process.env.ENGINE ? path.resolve(process.env.ENGINE) : requireBuilt('build/engine/vandrel.cjs', 'run node scripts/build-engine.mjs first');
  const engines = process.env.COMPARE ? [['before', path.resolve(process.env.COMPARE)], ['after', engine]] : [['', engine]];
  const migrate = engines.map(() => []);
  const floor = [];
  for (let i = 0; i < runs; i++) {
    for (const [index, [, bundle]] of engines.entries()) {
      await rm(path.join(work, 'out'), { recursive: true, force: true });
      migrate[index].push(await measure([...migrateFlags, bundle, 'migrate', source, 'out', '-y'], work));
    }
    await rm(path.join(work, 'out'), { recursive: true, force: true });
    floor.push(await measure([path.join(here, 'baseline.mjs'), source, 'out'], work));
  }
  await rm(path.join(work, 'out'), { recursive: true, force: true });
  return engines.map(([label], index) => ({ name: label ? `${name}, ${label}` : name, files, migrate: medians(migrate[index]), floor: medians(floor) }));
}

async function inWorkFolder(run) {
  const work = await mkdtemp(path.join(os.tmpdir(), 'vandrel-bench-migrate-'));
  try {
    return await run(work);
  } finally {
    await rm(work, { recursive: true, force: true });
  }
}

export function benchProjects({ components = Number(process.env.COMPONENTS ?? 1000), appFiles = Number(process.env.APP_FILES ?? 350) } = {}) {
  return inWorkFolder(async (work) => {
    await cp(path.join(root, 'examples/vite-shop'), path.join(work, 'vite-shop'), { recursive: true });
    await generateProject(path.join(work, 'generated'), components);
    await generateApp(path.join(work, 'app'), appFiles);
    const real = await generateApp(path.join(work, 'real-size'), appFiles, { realSizes: true });
    return [
      ...(await benchCase('examples/vite-shop', 'vite-shop', work)),
      ...(await benchCase(`generated, ${components} components`, 'generated', work)),
      ...(await benchCase(`real-app-shaped, ${appFiles} sources`, 'app', work)),
      ...(await benchCase(`real-size, ${appFiles} sources (${megabytes(real.bytes)} MB)`, 'real-size', work)),
    ];
  });
}

const megabytes = (bytes) => (bytes / 1024 / 1024).toFixed(1);

/** The real-app-shaped project at a real app's file sizes, at each of `sizes` sources. */
export function benchRealSizes(sizes = (process.env.REAL_SIZES ?? '350,2000').split(',').map(Number)) {
  return inWorkFolder(async (work) => {
    const rows = [];
    for (const size of sizes) {
      const real = await generateApp(path.join(work, `real-size-${size}`), size, { realSizes: true });
      rows.push(...(await benchCase(`real-size, ${size} sources (${megabytes(real.bytes)} MB)`, `real-size-${size}`, work)));
    }
    return rows;
  });
}

export function benchScaling(sizes = (process.env.SIZES ?? '250,500,1000,2000').split(',').map(Number)) {
  return inWorkFolder(async (work) => {
    const rows = [];
    for (const size of sizes) {
      await generateProject(path.join(work, `generated-${size}`), size);
      rows.push(...(await benchCase(`${size} components`, `generated-${size}`, work)));
    }
    return rows;
  });
}

export function printProjects(rows) {
  printTable(
    ['project', 'migrate wall (s)', 'floor wall (s)', 'wall ratio', 'migrate CPU (s)', 'floor CPU (s)', 'CPU ratio', 'migrate peak (MB)', 'floor peak (MB)'],
    rows.map(({ name, migrate: m, floor: f }) => [
      name,
      m.wall.toFixed(2),
      f.wall.toFixed(2),
      `${(m.wall / f.wall).toFixed(1)}×`,
      m.cpu.toFixed(2),
      f.cpu.toFixed(2),
      `${(m.cpu / f.cpu).toFixed(1)}×`,
      m.peak.toFixed(0),
      f.peak.toFixed(0),
    ]),
  );
}

export function printScaling(rows) {
  printTable(
    ['project', 'migrate wall (s)', 'ms per file', 'floor ms per file', 'wall ratio', 'migrate CPU ms per file', 'migrate peak (MB)'],
    rows.map(({ name, files, migrate: m, floor: f }) => [
      name,
      m.wall.toFixed(2),
      ((m.wall * 1000) / files).toFixed(2),
      ((f.wall * 1000) / files).toFixed(2),
      `${(m.wall / f.wall).toFixed(1)}×`,
      ((m.cpu * 1000) / files).toFixed(2),
      m.peak.toFixed(0),
    ]),
  );
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  console.log(`Median of ${runs} runs; CPU and peak memory from ${useTime ? '/usr/bin/time -v' : 'process.resourceUsage()'}.\n`);
  if (process.argv.includes('--scaling')) printScaling(await benchScaling());
  else if (process.argv.includes('--real-size')) printProjects(await benchRealSizes());
  else printProjects(await benchProjects());
}
