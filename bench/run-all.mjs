// Every figure the pipeline is judged by, each a ratio against its floor measured in the same run:
// start-up against `node -e 0`, migration of the example and generated projects against copy + one parse
// per source, and cost per file as the project grows.
// Usage: node bench/run-all.mjs   (after `make`; settings as in bench/startup.mjs and bench/migrate/run.mjs)
import os from 'node:os';
import { benchProjects, benchScaling, printProjects, printScaling } from './migrate/run.mjs';
import { benchStartup, printStartup } from './startup.mjs';

console.log(`node ${process.version}, ${os.cpus().length} CPUs, load average ${os.loadavg()[0].toFixed(1)}\n`);
console.log('Start-up (target: `info` and `--help` CPU ≤ 1.2× `node -e 0`)\n');
printStartup(benchStartup());
console.log('Migration (target: wall ≤ 3× the floor; 1,000 components under 300 MB)\n');
printProjects(await benchProjects());
console.log('Scaling (target: ms per file flat or falling)\n');
printScaling(await benchScaling());
