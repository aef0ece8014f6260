// Bundles the engine into one CommonJS script for the launcher to carry.
// Usage: node scripts/build-engine.mjs [--outfile PATH] [--sentry-dsn DSN]
// The reporting address may also come from VANDREL_SENTRY_DSN at build time; it is never read at run time.
import { build } from 'esbuild';
import { execFileSync } from 'node:child_process';
import { mkdir, rm, writeFile } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { parseArgs } from 'node:util';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// Modules that the engine's code paths never use, kept out of the bundle to keep start-up fast: the flow
// parser preset of jscodeshift, recast's default esprima parser (jscodeshift always hands it the Babel
// parser with its tokens), and the character-set libraries of inquirer's editor prompt (only the yes/no
// confirmation is used). Each stands in as a module whose every member throws if it is ever reached.
const UNUSED_MODULES = ['flow-parser', 'esprima', 'iconv-lite', 'chardet'];

const stubUnusedModules = {
  name: 'stub-unused-modules',
  setup(b) {
    const filter = new RegExp(`^(${UNUSED_MODULES.join('|')})$`);
    b.onResolve({ filter }, (args) => ({ path: args.path, namespace: 'unused' }));
    b.onLoad({ filter: /.*/, namespace: 'unused' }, (args) => ({
      contents: `module.exports = new Proxy({}, {
  get(_, member) {
    if (member === '__esModule') return false;
    return () => { throw new Error(${JSON.stringify(`${args.path} is not bundled with vandrel`)}); };
  },
});`,
    }));
  },
};

// Node modules that node's own start-up does not load and that `info` and `--help` never use: in the running
// part each is loaded on its first use (the crash ID, commander's executable subcommands, the signal numbers
// of an interrupt, chalk's check for old Windows releases, the entry's question whether it runs as a
// worker) instead of at start, where they cost more than the rest of the command line. Each stands in as an object with a getter per member, which esbuild's
// default-import helper copies as getters too.
const DEFERRED_BUILTINS = ['crypto', 'child_process', 'os', 'worker_threads'];

const deferBuiltins = {
  name: 'defer-builtins',
  setup(b) {
    const filter = new RegExp(`^(node:)?(${DEFERRED_BUILTINS.join('|')})$`);
    b.onResolve({ filter }, (args) =>
      args.namespace === 'deferred-builtin' ? undefined : { path: args.path.replace(/^node:/, ''), namespace: 'deferred-builtin' });
    b.onLoad({ filter: /.*/, namespace: 'deferred-builtin' }, async (args) => {
      const members = Object.keys(await import(`node:${args.path}`)).filter((name) => name !== 'default');
      return {
        contents: [
          `let loaded;`,
          `const load = () => (loaded ??= require(${JSON.stringify(`node:${args.path}`)}));`,
          `module.exports = {`,
          ...members.map((name) => `  get ${JSON.stringify(name)}() { return load()[${JSON.stringify(name)}]; },`),
          `};`,
        ].join('\n'),
        loader: 'js',
      };
    });
  },
};

// The engine's file holds two parts. The command line (commander, chalk, the command declarations) is what node
// runs at start (behind a loader, below). The command handlers, with everything they import (the codemod toolkit, inquirer, glob, fs-extra:
// over nine tenths of the code), ride at the end inside a comment, which costs node's parser next to
// nothing (as a string literal it cost three times as much); `info` and `--help` never compile them.
// The first time a command asks for its handler, the loader reads its own file back, restores the
// comment's text and compiles it. esbuild writes ASCII with every control character escaped, so a NUL
// can stand in each "*/" of the text. Modules of the command line that the handlers import are handed
// over from the running part, never bundled twice: they hold state (chalk's colour level, the
// crash-reporting client, the streams whose reader went away). The launcher gives node the loader and the
// running part alone, with a comment naming the file (in memory) where it put the library part in place
// of the library's comment: node then does not even read the library part at start.
const HANDLERS = ['engine/cli/migrate-handler.ts', 'engine/cli/convert-handler.ts'];
const LIBRARY_MARK = 'vandrel library part';

const relative = (file) => path.relative(root, file).split(path.sep).join('/');

function libraryLoader(shared) {
  return [
    `const fs = require('node:fs');`,
    `const vm = require('node:vm');`,
    ...shared.map((key, i) => `import * as shared${i} from ${JSON.stringify(path.join(root, key))};`),
    `const shared = {`,
    ...shared.map((key, i) => `  ${JSON.stringify(key)}: shared${i},`),
    `};`,
    `let modules;`,
    `export function libraryModule(key) {`,
    `  if (!modules) {`,
    `    const file = fs.readFileSync(__filename, 'latin1');`,
    `    const comment = file.slice(file.lastIndexOf('/*' + ${JSON.stringify(LIBRARY_MARK)}) + ${LIBRARY_MARK.length + 2}, file.lastIndexOf('*/'));`,
    // The launcher hands the library part over in a file of its own, named by the comment.
    `    const library = comment.startsWith(' in ') ? fs.readFileSync(comment.slice(4), 'latin1') : comment.slice(1);`,
    `    const text = library.split('*\\0/').join('*/');`,
    `    const wrapper = '(function (require, module, exports, __filename, __dirname, __vandrelShared) {' + text + '\\n})';`,
    `    const load = new vm.Script(wrapper, { filename: __filename }).runInThisContext();`,
    `    const exported = { exports: {} };`,
    `    load(require, exported, exported.exports, __filename, __dirname, (name) => shared[name]);`,
    `    modules = exported.exports.modules;`,
    `  }`,
    `  return modules[key];`,
    `}`,
  ].join('\n');
}

// In the running part, the handlers' imports take them from the library part.
function handlersFromLibrary(shared) {
  return {
    name: 'handlers-from-library',
    setup(b) {
      b.onResolve({ filter: /^\.|^vandrel-library-loader$/ }, (args) => {
        if (args.path === 'vandrel-library-loader') return { path: args.path, namespace: 'library-loader' };
        const file = path.resolve(args.resolveDir, args.path.replace(/\.js$/, '.ts'));
        if (!HANDLERS.includes(relative(file))) return undefined;
        return { path: relative(file), namespace: 'library' };
      });
      b.onLoad({ filter: /.*/, namespace: 'library' }, (args) => ({
        contents: shared
          ? `module.exports = require('vandrel-library-loader').libraryModule(${JSON.stringify(args.path)});`
          : 'module.exports = {};',
        resolveDir: root,
      }));
      b.onLoad({ filter: /.*/, namespace: 'library-loader' }, () => ({
        contents: libraryLoader(shared ?? []),
        resolveDir: root,
        loader: 'js',
      }));
    },
  };
}

// In the library part, a module that the running part already holds becomes an ES module re-exporting
// its members as the running part hands them over.
function sharedFromEngine(engineInputs, shared) {
  return {
    name: 'shared-from-engine',
    setup(b) {
      b.onResolve({ filter: /.*/ }, async (args) => {
        if (args.pluginData === 'shared-from-engine' || args.namespace !== 'file' || args.kind === 'entry-point') {
          return undefined;
        }
        const resolved = await b.resolve(args.path, {
          kind: args.kind,
          importer: args.importer,
          resolveDir: args.resolveDir,
          pluginData: 'shared-from-engine',
        });
        if (resolved.errors.length > 0 || !resolved.path || resolved.external) return undefined;
        const key = relative(resolved.path);
        if (!engineInputs.has(key)) return undefined;
        shared.add(key);
        return { path: key, namespace: 'engine-shared' };
      });
      b.onLoad({ filter: /.*/, namespace: 'engine-shared' }, async (args) => {
        const lines = [`const namespace = __vandrelShared(${JSON.stringify(args.path)});`];
        (await exportNames(path.join(root, args.path))).forEach((name, i) => {
          lines.push(`const member${i} = namespace[${JSON.stringify(name)}];`);
          lines.push(`export { member${i} as ${JSON.stringify(name)} };`);
        });
        return { contents: lines.join('\n'), loader: 'js' };
      });
    },
  };
}

async function exportNames(file) {
  const result = await build({
    entryPoints: [file], bundle: true, platform: 'node', format: 'esm', write: false, metafile: true,
    packages: 'external', logLevel: 'silent', outdir: '/nonexistent',
  });
  return Object.values(result.metafile.outputs)[0].exports;
}

const common = {
  charset: 'ascii', bundle: true, platform: 'node', format: 'cjs', target: 'node20', legalComments: 'none', logLevel: 'warning',
  write: false, metafile: true,
};

// The running part is minified: node parses all of it at every start, and a third of the text parses faster.
const runningPart = { ...common, minify: true };

export async function buildEngine({ outfile, sentryDsn = '', entryPoint = path.join(root, 'engine/cli/main.ts'), codeCache = false }) {
  const define = { __VANDREL_SENTRY_DSN__: JSON.stringify(sentryDsn) };
  // A first pass, with the handlers left out, finds what the running part holds.
  const first = await build({ ...runningPart, define, entryPoints: [entryPoint], outfile, plugins: [stubUnusedModules, deferBuiltins, handlersFromLibrary()] });
  const engineInputs = new Set(Object.keys(first.metafile.inputs).filter((input) => !input.includes(':')));
  if (!Object.keys(first.metafile.inputs).some((input) => input.startsWith('library:'))) {
    await writeOutput(outfile, first.outputFiles[0].text);
    return;
  }
  const shared = new Set();
  const library = await build({
    ...common,
    define,
    stdin: {
      contents: [
        ...HANDLERS.map((h, i) => `import * as handler${i} from ${JSON.stringify(`./${h}`)};`),
        `export const modules = {`,
        ...HANDLERS.map((h, i) => `  ${JSON.stringify(h)}: handler${i},`),
        `};`,
      ].join('\n'),
      resolveDir: root,
      loader: 'ts',
      sourcefile: 'library.ts',
    },
    plugins: [stubUnusedModules, sharedFromEngine(engineInputs, shared)],
  });
  const libraryText = library.outputFiles[0].text;
  if (/[^\x01-\x7f]/.test(libraryText)) throw new Error('the library part is not plain ASCII');
  const engine = await build({
    ...runningPart, define, entryPoints: [entryPoint], outfile, plugins: [stubUnusedModules, deferBuiltins, handlersFromLibrary([...shared].sort())],
  });
  const engineText = engine.outputFiles[0].text;
  // The launcher takes the first such line for the start of the library part.
  if (engineText.includes(`/*${LIBRARY_MARK}\n`)) throw new Error('the running part holds the library mark');
  const parts = `${inComment(RUNNING_MARK, engineText)}${inComment(LIBRARY_MARK, libraryText)}`;
  await writeOutput(outfile, `${runningPartLoader()}\n${parts}`);
  if (codeCache) await writeCodeCache(outfile, parts, { empty: Boolean(sentryDsn) });
}

const inComment = (mark, text) => `/*${mark}\n${text.split('*/').join('*\0/')}*/\n`;

// The running part rides in a comment too, behind a loader that compiles it with V8's code cache for it
// when the launcher hands one over (made by the build from a run of `info`: the compiled functions of
// the command line, about 100 KB, which spare node a fifth of its work at start). Without one, or for a
// node of another version, whose V8 turns the cache down, the part is compiled from its text as before.
const RUNNING_MARK = 'vandrel running part';
const CODE_CACHE_MARK = 'vandrel code cache in ';

function runningPartLoader({ cacheFile } = {}) {
  return [
    `"use strict";`,
    `(() => {`,
    `  const fs = require('node:fs');`,
    `  const vm = require('node:vm');`,
    `  const file = fs.readFileSync(__filename, 'latin1');`,
    `  const start = file.indexOf(${JSON.stringify(`/*${RUNNING_MARK}\n`)}) + ${RUNNING_MARK.length + 3};`,
    `  const end = file.indexOf('*/', start);`,
    `  const source = '(function (exports, require, module, __filename, __dirname) {' + file.slice(start, end).split('*\\0/').join('*/') + '\\n})';`,
    `  const cacheAt = file.indexOf('/*' + ${JSON.stringify(CODE_CACHE_MARK)}, end);`,
    `  const cachedData = cacheAt < 0 ? undefined : fs.readFileSync(file.slice(cacheAt + ${CODE_CACHE_MARK.length + 2}, file.indexOf('*/', cacheAt)));`,
    `  const script = new vm.Script(source, { filename: __filename, cachedData });`,
    ...(cacheFile
      ? [`  process.on('exit', () => fs.writeFileSync(${JSON.stringify(cacheFile)}, script.createCachedData()));`]
      : []),
    `  script.runInThisContext()(exports, require, module, __filename, __dirname);`,
    `})();`,
  ].join('\n');
}

// The code cache sits beside the engine's file (vandrel.cjs: vandrel.code-cache) for the launcher to embed.
// It is made by running `info` through a copy of the engine whose loader saves the cache at its end. An
// engine with a crash-reporting address gets an empty one: the build does not start its reporting client.
async function writeCodeCache(outfile, parts, { empty }) {
  const cacheFile = outfile.replace(/\.c?js$/, '') + '.code-cache';
  const copy = `${cacheFile}.cjs`;
  await rm(cacheFile, { force: true });
  if (empty) {
    await writeFile(cacheFile, '');
    return;
  }
  await writeFile(copy, `${runningPartLoader({ cacheFile })}\n${parts}`);
  try {
    execFileSync(process.execPath, [copy, 'info'], { stdio: 'ignore', env: { ...process.env, NO_COLOR: '1' } });
  } finally {
    await rm(copy, { force: true });
  }
}

async function writeOutput(outfile, text) {
  await mkdir(path.dirname(outfile), { recursive: true });
  await writeFile(outfile, text);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({
    options: { outfile: { type: 'string' }, 'sentry-dsn': { type: 'string' } },
  });
  await buildEngine({
    outfile: path.resolve(values.outfile ?? path.join(root, 'build/engine/vandrel.cjs')),
    sentryDsn: values['sentry-dsn'] ?? process.env.VANDREL_SENTRY_DSN ?? '',
    codeCache: true,
  });
}
