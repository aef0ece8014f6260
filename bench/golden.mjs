// Golden diff: the engine of an earlier commit and the engine of the working tree run on the same inputs,
// and everything they produce is compared byte for byte: the target trees, standard output and error (the
// work folders' paths and elapsed times put aside) and exit statuses. A redesign or a speed-up must leave
// all of it as it was.
//
//   node bench/golden.mjs --before <git rev> [--keep]
//
// Inputs: every example app and both generated benchmark projects, each through `migrate` and
// `migrate --dry-run`, in the enhanced and the legacy run; and every codemod fixture input through `convert`.
// Settings: GOLDEN_COMPONENTS (default 300) and GOLDEN_APP_FILES (default 350) size the generated projects;
// the real-app-shaped one runs twice, with small files and with a real app's sizes.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { cp, lstat, mkdir, mkdtemp, readdir, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { treeDigest } from '../test/support/tree-digest.mjs';
import { root } from './lib.mjs';
import { generateApp } from './migrate/generate-app.mjs';
import { generateProject } from './migrate/generate-project.mjs';

const { values } = parseArgs({ options: { before: { type: 'string' }, keep: { type: 'boolean' } } });
if (!values.before) {
  console.error('usage: node bench/golden.mjs --before <git rev> [--keep]');
  process.exit(2);
}

const work = await mkdtemp(path.join(os.tmpdir(), 'vandrel-golden-'));
const components = Number(process.env.GOLDEN_COMPONENTS ?? 300);
const appFiles = Number(process.env.GOLDEN_APP_FILES ?? 350);

/** Builds the engine bundle of `rev` from an exported copy of that commit, using this checkout's packages. */
function buildEngineAt(rev, outfile) {
  const tree = path.join(work, 'before-tree');
  execFileSync('mkdir', ['-p', tree]);
  execFileSync('bash', ['-c', `git -C "${root}" archive "${rev}" | tar -x -C "${tree}"`]);
  execFileSync('ln', ['-s', path.join(root, 'node_modules'), path.join(tree, 'node_modules')]);
  execFileSync('node', ['scripts/build-engine.mjs', '--outfile', outfile], { cwd: tree, stdio: 'inherit' });
}

function run(engine, args, cwd) {
  return new Promise((resolve, reject) => {
    const child = spawn('node', [engine, ...args], {
      cwd,
      env: { ...process.env, NO_COLOR: '1', FORCE_COLOR: undefined, CI: 'true' },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    const out = [];
    const err = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => err.push(chunk));
    child.on('error', reject);
    child.on('close', (status, signal) =>
      resolve({ status: status ?? signal, stdout: Buffer.concat(out).toString(), stderr: Buffer.concat(err).toString() }),
    );
  });
}

/** Every entry under `folder` by kind, mode and content or link text; none when the run made no folder. */
const treeOf = async (folder) => (existsSync(folder) ? treeDigest(folder) : new Map());

// Paths of the work folders differ between the two sides; elapsed times and error ids between any two runs.
const normalise = (text, side) =>
  text
    .split(path.join(work, side)).join('<work>')
    .replace(/\b\d+(\.\d+)?\s?(ms|s|seconds)\b/g, '<time>')
    .replace(/\b[0-9a-f]{32}\b/g, '<error id>');

let differences = 0;
function differ(label, what, before, after) {
  differences += 1;
  console.log(`✗ ${label}: ${what} differs`);
  const a = String(before).split('\n');
  const b = String(after).split('\n');
  for (let i = 0, shown = 0; i < Math.max(a.length, b.length) && shown < 6; i += 1) {
    if (a[i] === b[i]) continue;
    console.log(`    line ${i + 1}\n      before: ${a[i] ?? '<none>'}\n      after:  ${b[i] ?? '<none>'}`);
    shown += 1;
  }
}

/** Runs one case on both sides, each in its own copy of the inputs, and compares what came out. */
async function compareCase(label, prepare, args, outputFolder) {
  const results = {};
  for (const side of ['before', 'after']) {
    const folder = path.join(work, side);
    await rm(folder, { recursive: true, force: true });
    await mkdir(folder, { recursive: true });
    await prepare(folder);
    const result = await run(path.join(work, `${side}.cjs`), args, folder);
    results[side] = {
      status: result.status,
      stdout: normalise(result.stdout, side),
      stderr: normalise(result.stderr, side),
      tree: await treeOf(path.join(folder, outputFolder)),
    };
  }
  const { before, after } = results;
  let same = true;
  for (const key of ['status', 'stdout', 'stderr']) {
    if (before[key] !== after[key]) {
      differ(label, key, before[key], after[key]);
      same = false;
    }
  }
  for (const entry of new Set([...before.tree.keys(), ...after.tree.keys()])) {
    if (before.tree.get(entry) !== after.tree.get(entry)) {
      differ(label, `file ${entry}`, before.tree.get(entry) ?? '<absent>', after.tree.get(entry) ?? '<absent>');
      same = false;
    }
  }
  if (same) console.log(`✓ ${label}`);
}

try {
  console.log(`Building the engine of ${values.before} and of the working tree...`);
  buildEngineAt(values.before, path.join(work, 'before.cjs'));
  execFileSync('node', ['scripts/build-engine.mjs', '--outfile', path.join(work, 'after.cjs')], { cwd: root, stdio: 'inherit' });

  const inputs = path.join(work, 'inputs');
  const projects = [];
  for (const name of (await readdir(path.join(root, 'examples'))).sort()) {
    if ((await lstat(path.join(root, 'examples', name))).isDirectory()) projects.push([name, path.join(root, 'examples', name)]);
  }
  await generateProject(path.join(inputs, 'generated'), components);
  await generateApp(path.join(inputs, 'app'), appFiles);
  await generateApp(path.join(inputs, 'real-size'), appFiles, { realSizes: true });
  projects.push(['generated', path.join(inputs, 'generated')], ['real-app-shaped', path.join(inputs, 'app')], ['real-size', path.join(inputs, 'real-size')]);

  for (const [name, source] of projects) {
    const copySource = (folder) => cp(source, path.join(folder, 'source'), { recursive: true, verbatimSymlinks: true });
    for (const mode of [[], ['--legacy']]) {
      for (const dry of [[], ['--dry-run']]) {
        const args = ['migrate', 'source', 'target', '--yes', ...mode, ...dry];
        await compareCase(`${name}: ${args.slice(3).join(' ') || 'enhanced'}`, copySource, args, '.');
      }
    }
  }

  const fixtureRoot = path.join(root, 'engine/transforms/test/fixtures');
  for (const codemod of (await readdir(fixtureRoot)).sort()) {
    for (const file of (await readdir(path.join(fixtureRoot, codemod))).sort()) {
      if (!file.includes('.input.')) continue;
      const name = file.replace('.input.', '.');
      const copyFixture = async (folder) => {
        await cp(path.join(fixtureRoot, codemod, file), path.join(folder, name));
      };
      await compareCase(`convert ${codemod}/${file}`, copyFixture, ['convert', name, '-o', `out/${name}`], '.');
    }
  }
} finally {
  if (values.keep) console.log(`Work folder kept: ${work}`);
  else await rm(work, { recursive: true, force: true });
}

console.log(differences === 0 ? 'golden: no difference' : `golden: ${differences} difference(s)`);
process.exit(differences === 0 ? 0 : 1);
