// Codemod throughput: files per second for each transform, and for the chain that `convert` runs
// with "all", over a generated corpus of realistic TSX components.
// Usage: node --import tsx bench/codemods/run.mjs [--files 500] [--rounds 3]
import os from 'node:os';
import { parseArgs } from 'node:util';
import { performance } from 'node:perf_hooks';
import {
  addUseClientIfNeeded,
  addUseClientIfNeededEnhanced,
  convertHelmetCode,
  convertRouterCode,
  convertRouterCodeEnhanced,
  smartAddUseClient,
} from '../../engine/transforms/index.ts';
import { applyTransformations, TRANSFORMATIONS } from '../../engine/convert/registry.ts';
import { holdingOutput } from '../../engine/kernel/safe-console.ts';
import { generateCorpus } from './corpus.mjs';

const { values } = parseArgs({
  options: { files: { type: 'string', default: '500' }, rounds: { type: 'string', default: '3' } },
});
const corpus = generateCorpus(Number(values.files));
const rounds = Number(values.rounds);
const ALL = Object.keys(TRANSFORMATIONS);

const subjects = [
  ['router (enhanced)', (file) => convertRouterCodeEnhanced(file.code, file.path)],
  ['router (legacy)', (file) => convertRouterCode(file.code, file.path)],
  ['helmet', (file) => convertHelmetCode(file.code)],
  ['client (enhanced)', (file) => addUseClientIfNeededEnhanced(file.code, file.path)],
  ['client (smart)', (file) => smartAddUseClient(file.code, file.path)],
  ['client (legacy)', (file) => addUseClientIfNeeded(file.code, file.path)],
  // A chain never throws; a failed transformation shows in its result.
  ['convert chain "all" (enhanced)', (file) => assertChainSucceeded(applyTransformations(file.code, ALL, file.path, true))],
  ['convert chain "all" (legacy)', (file) => assertChainSucceeded(applyTransformations(file.code, ALL, file.path, false))],
];

function assertChainSucceeded(chain) {
  if (!chain.success) throw new Error('a transformation failed');
}

/** The transforms report what they do; that is not what is measured here, so their lines are held and dropped. */
function quietly(run) {
  return holdingOutput(run).result;
}

function timeOnce(transform) {
  let failures = 0;
  const start = performance.now();
  for (const file of corpus) {
    try {
      transform(file);
    } catch {
      failures += 1;
    }
  }
  return { ms: performance.now() - start, failures };
}

const kinds = corpus.reduce((count, file) => ({ ...count, [file.kind]: (count[file.kind] ?? 0) + 1 }), {});
console.log(`node ${process.version}, ${os.cpus().length} CPUs (${os.cpus()[0]?.model ?? 'unknown'})`);
console.log(`corpus: ${corpus.length} files (${Object.entries(kinds).map(([kind, n]) => `${kind} ${n}`).join(', ')}), ` +
  `${Math.round(corpus.reduce((sum, file) => sum + file.code.length, 0) / 1024)} KiB; best of ${rounds} rounds after a warm-up`);
console.log('| transform | files/s | ms per file | failures |');
console.log('|---|---:|---:|---:|');
for (const [name, transform] of subjects) {
  quietly(() => timeOnce(transform));
  const runs = quietly(() => Array.from({ length: rounds }, () => timeOnce(transform)));
  const best = runs.reduce((a, b) => (b.ms < a.ms ? b : a));
  const perSecond = Math.round((corpus.length / best.ms) * 1000);
  console.log(`| ${name} | ${perSecond} | ${(best.ms / corpus.length).toFixed(2)} | ${best.failures} |`);
}
