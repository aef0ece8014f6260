// Cold start of the launcher against bare node (`node -e 0`): CPU time (user + system of the command and
// all its children) and wall time, each a ratio against node's figure. On two shared cores a single
// figure moves by a fifth from one minute to the next, so every sample runs each command once, back to
// back (one hyperfine run per command, which gives the CPU time of that one run), the order turning from
// sample to sample; the figures are the medians over the samples, the ratios those medians' ratios.
// Usage: node bench/startup.mjs   (after `make`; installs hyperfine from Debian's packages when absent)
// Settings: STARTUP_SAMPLES (default 60); STARTUP_COMPARE=<another vandrel executable> adds its `info`
// and `--help` to every sample, for a before/after from the same run.
// One more row shows what the command-line libraries alone cost: a program of one command declared
// with commander that prints one line coloured by chalk, bundled and minified as the engine's command
// line is; no start of the engine's can cost less than that.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { buildSync } from 'esbuild';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { median, printTable, requireBuilt, root } from './lib.mjs';

const FLOOR = 'node -e 0';
const LIBRARIES = 'commander + chalk alone';

const LIBRARIES_PROGRAM = `
import { Command } from 'commander';
import chalk from 'chalk';
const program = new Command('vandrel');
program.command('info').action(() => console.log(chalk.cyan('vandrel')));
program.parse();
`;

/** The commands of a sample, by the name the table shows. */
function commands(work) {
  const list = [FLOOR, 'build/vandrel --version', 'build/vandrel info', 'build/vandrel --help'].map((command) => ({ name: command, command }));
  const other = process.env.STARTUP_COMPARE;
  if (other) list.push(...[`${other} info`, `${other} --help`].map((command) => ({ name: command, command })));
  const entry = path.join(work, 'libraries.mjs');
  const bundle = path.join(work, 'libraries.cjs');
  writeFileSync(entry, LIBRARIES_PROGRAM);
  buildSync({ entryPoints: [entry], outfile: bundle, bundle: true, minify: true, platform: 'node', format: 'cjs', nodePaths: [path.join(root, 'node_modules')], logLevel: 'warning' });
  list.push({ name: LIBRARIES, command: `node ${bundle} info` });
  return list;
}

function ensureHyperfine() {
  if (spawnSync('hyperfine', ['--version']).status === 0) return;
  execFileSync('apt-get', ['update', '-qq']);
  execFileSync('apt-get', ['install', '-y', '-qq', 'hyperfine'], { stdio: 'ignore' });
}

/** Times every command over `samples` interleaved runs; gives per command the medians in milliseconds. */
export function benchStartup({ samples = Number(process.env.STARTUP_SAMPLES ?? 60) } = {}) {
  requireBuilt('build/vandrel', 'run make first');
  ensureHyperfine();
  const work = mkdtempSync(path.join(os.tmpdir(), 'vandrel-bench-startup-'));
  const list = commands(work);
  const seen = Object.fromEntries(list.map(({ name }) => [name, { wall: [], cpu: [] }]));
  try {
    // The first sample only warms the page cache and is not counted.
    for (let sample = -1; sample < samples; sample++) {
      const turn = ((sample % list.length) + list.length) % list.length;
      const order = [...list.slice(turn), ...list.slice(0, turn)];
      const json = path.join(work, 'sample.json');
      const named = order.flatMap(({ name, command }) => ['--command-name', name, command]);
      execFileSync('hyperfine', ['-N', '--runs', '1', '--export-json', json, ...named], {
        cwd: root,
        env: { ...process.env, NO_COLOR: '1' },
        stdio: 'ignore',
      });
      if (sample < 0) continue;
      for (const r of JSON.parse(readFileSync(json, 'utf8')).results) {
        seen[r.command].wall.push(r.median * 1000);
        seen[r.command].cpu.push((r.user + r.system) * 1000);
      }
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  const floor = { wall: median(seen[FLOOR].wall), cpu: median(seen[FLOOR].cpu) };
  return list.map(({ name }) => {
    const wall = median(seen[name].wall);
    const cpu = median(seen[name].cpu);
    return { command: name, wall, cpu, wallRatio: wall / floor.wall, cpuRatio: cpu / floor.cpu };
  });
}

export function printStartup(rows) {
  // Node reads the certificates it names at every start, the floor's included: on a machine that sets it
  // both sides pay the same time, and the ratios come out lower than elsewhere.
  if (process.env.NODE_EXTRA_CA_CERTS) console.log('(NODE_EXTRA_CA_CERTS is set: every node start reads it)\n');
  printTable(
    ['command', 'wall median (ms)', 'CPU user+sys median (ms)', 'wall ratio', 'CPU ratio', 'target'],
    rows.map((r) => [
      r.command === LIBRARIES ? r.command : `\`${r.command}\``,
      r.wall.toFixed(1),
      r.cpu.toFixed(1),
      `${r.wallRatio.toFixed(2)}×`,
      `${r.cpuRatio.toFixed(2)}×`,
      /info|help/.test(r.command) ? 'CPU ≤ 1.2×' : '',
    ]),
  );
}

if (process.argv[1] === fileURLToPath(import.meta.url)) printStartup(benchStartup());
