// Cold start of the launcher against bare node (`node -e 0`) with hyperfine: wall time and CPU time
// (user + system), each a ratio against node's figure from the same round. Hyperfine gives the median
// wall time of a round but only the mean CPU time; every figure printed is the median over the rounds.
// Usage: node bench/startup.mjs   (after `make`; installs hyperfine from Debian's packages when absent)
// Settings: STARTUP_RUNS per round (default 20), ROUNDS (default 3).
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { median, printTable, requireBuilt, root } from './lib.mjs';

const FLOOR = 'node -e 0';
const COMMANDS = [FLOOR, 'build/vandrel --version', 'build/vandrel info', 'build/vandrel --help'];

function ensureHyperfine() {
  if (spawnSync('hyperfine', ['--version']).status === 0) return;
  execFileSync('apt-get', ['update', '-qq']);
  execFileSync('apt-get', ['install', '-y', '-qq', 'hyperfine'], { stdio: 'ignore' });
}

/** Times every command over `rounds` hyperfine runs; gives per command the medians in milliseconds. */
export function benchStartup({ runs = Number(process.env.STARTUP_RUNS ?? 20), rounds = Number(process.env.ROUNDS ?? 3) } = {}) {
  requireBuilt('build/vandrel', 'run make first');
  ensureHyperfine();
  const work = mkdtempSync(path.join(os.tmpdir(), 'vandrel-bench-startup-'));
  const seen = Object.fromEntries(COMMANDS.map((command) => [command, { wall: [], cpu: [], wallRatio: [], cpuRatio: [] }]));
  try {
    for (let round = 0; round < rounds; round++) {
      const json = path.join(work, `round-${round}.json`);
      execFileSync('hyperfine', ['-N', '--warmup', '3', '--runs', String(runs), '--export-json', json, ...COMMANDS], {
        cwd: root,
        env: { ...process.env, NO_COLOR: '1' },
        stdio: 'ignore',
      });
      const results = JSON.parse(readFileSync(json, 'utf8')).results;
      const floor = results.find((r) => r.command === FLOOR);
      for (const r of results) {
        const figures = seen[r.command];
        figures.wall.push(r.median * 1000);
        figures.cpu.push((r.user + r.system) * 1000);
        figures.wallRatio.push(r.median / floor.median);
        figures.cpuRatio.push((r.user + r.system) / (floor.user + floor.system));
      }
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  return COMMANDS.map((command) => {
    const figures = seen[command];
    return { command, ...Object.fromEntries(Object.entries(figures).map(([key, values]) => [key, median(values)])) };
  });
}

export function printStartup(rows) {
  printTable(
    ['command', 'wall median (ms)', 'CPU user+sys (ms)', 'wall ratio', 'CPU ratio', 'target'],
    rows.map((r) => [
      `\`${r.command}\``,
      r.wall.toFixed(1),
      r.cpu.toFixed(1),
      `${r.wallRatio.toFixed(2)}×`,
      `${r.cpuRatio.toFixed(2)}×`,
      /info|help/.test(r.command) ? 'CPU ≤ 1.2×' : '',
    ]),
  );
}

if (process.argv[1] === fileURLToPath(import.meta.url)) printStartup(benchStartup());
