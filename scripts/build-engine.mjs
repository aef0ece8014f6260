// Bundles the engine into one CommonJS script for the launcher to carry.
// Usage: node scripts/build-engine.mjs [--outfile PATH] [--sentry-dsn DSN]
// The reporting address may also come from VANDREL_SENTRY_DSN at build time; it is never read at run time.
import { build } from 'esbuild';
import { writeFile, mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { createRequire } from 'node:module';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// Modules that the engine's code paths never use, kept out of the bundle to keep start-up fast: the flow
// parser preset of jscodeshift, recast's default esprima parser (jscodeshift always hands it the Babel
// parser with its tokens), and the character-set libraries of inquirer's editor prompt (only the yes/no
// confirmation is used). Each stands in as a module whose every member throws if it is ever reached.
const UNUSED_MODULES = ['flow-parser', 'esprima', 'iconv-lite', 'chardet'];

// Packages the command line itself needs (and the reporting client, which starts before any command).
// Every other package the engine imports (the codemod toolkit, inquirer, glob, fs-extra) goes into the
// library part below, which node parses only when a command first evaluates one of them: `info` and
// `--help` never do.
const CLI_PACKAGES = new Set(['commander', 'chalk', '@sentry/node']);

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

// The library part rides at the end of the engine's file inside a comment, which costs node's parser
// next to nothing (as a string literal it cost three times as much). The first time a command asks for
// a library module, the loader reads its own file back, restores the comment's text and compiles it.
// esbuild writes ASCII with every control character escaped, so a NUL can mark each "*/" of the text.
const LIBRARY_MARK = 'vandrel library part';
const LIBRARY_LOADER = `const fs = require('node:fs');
const vm = require('node:vm');
let modules;
exports.libraryModule = (specifier) => {
  if (!modules) {
    const file = fs.readFileSync(__filename, 'latin1');
    const start = file.lastIndexOf('/*' + ${JSON.stringify(LIBRARY_MARK)} + '\\n');
    const text = file.slice(start + ${LIBRARY_MARK.length + 3}, file.lastIndexOf('*/')).split('*\\0/').join('*/');
    const wrapper = '(function (require, module, exports, __filename, __dirname) {' + text + '\\n})';
    const load = new vm.Script(wrapper, { filename: __filename }).runInThisContext();
    const library = { exports: {} };
    load(require, library, library.exports, __filename, __dirname);
    modules = library.exports;
  }
  return modules.namespaces[specifier];
};
`;

const packageName = (specifier) => specifier.split('/').slice(0, specifier.startsWith('@') ? 2 : 1).join('/');

// In the engine's bundle, each package import from the engine's own code outside CLI_PACKAGES becomes
// an ES module re-exporting, under node's import semantics, the members of that package's namespace
// as the library part hands it out (`exportsOf` lists them, found by loading the library at build time).
// Without `exportsOf` (the first pass, which only gathers the packages) each stands in as an empty module.
function libraryImports(specifiers, exportsOf) {
  return {
    name: 'library-imports',
    setup(b) {
      b.onResolve({ filter: /^[^./]/ }, (args) => {
        if (args.path === 'vandrel-library-loader') return { path: args.path, namespace: 'library-loader' };
        if (args.path.startsWith('node:') || args.namespace !== 'file') return undefined;
        if (args.importer.includes(`${path.sep}node_modules${path.sep}`)) return undefined;
        if (CLI_PACKAGES.has(packageName(args.path)) || UNUSED_MODULES.includes(args.path)) return undefined;
        specifiers.add(args.path);
        return { path: args.path, namespace: 'library' };
      });
      b.onLoad({ filter: /.*/, namespace: 'library' }, (args) => {
        if (!exportsOf) return { contents: 'module.exports = {};' };
        const lines = [
          `import { libraryModule } from 'vandrel-library-loader';`,
          `const namespace = libraryModule(${JSON.stringify(args.path)});`,
        ];
        exportsOf(args.path).forEach((name, index) => {
          lines.push(`const member${index} = namespace[${JSON.stringify(name)}];`);
          lines.push(`export { member${index} as ${JSON.stringify(name)} };`);
        });
        return { contents: lines.join('\n'), resolveDir: root, loader: 'js' };
      });
      b.onLoad({ filter: /.*/, namespace: 'library-loader' }, () => ({ contents: LIBRARY_LOADER }));
    },
  };
}

const common = { charset: 'ascii', bundle: true, platform: 'node', format: 'cjs', target: 'node20', legalComments: 'none', logLevel: 'warning', write: false };

// The library part: one module that hands out each package's namespace, imported with node's semantics
// (a CommonJS package's default member is its whole module.exports).
async function buildLibrary(specifiers) {
  const imports = [...specifiers].sort();
  const contents = [
    ...imports.map((s, i) => `import * as library${i} from ${JSON.stringify(s)};`),
    `export const namespaces = {`,
    ...imports.map((s, i) => `  ${JSON.stringify(s)}: library${i},`),
    `};`,
  ].join('\n');
  const library = await build({
    ...common,
    stdin: { contents, resolveDir: root, loader: 'js', sourcefile: 'library.mjs' },
    metafile: true,
    plugins: [stubUnusedModules],
  });
  // A package bundled twice would hold two states (chalk's colour level, for one).
  const twice = Object.keys(library.metafile.inputs).filter((input) => /node_modules\/(commander|chalk)\//.test(input));
  if (twice.length > 0) throw new Error(`the library part would carry its own copy of: ${twice.join(', ')}`);
  const text = library.outputFiles[0].text;
  if (/[^\x01-\x7f]/.test(text)) throw new Error('the library part is not plain ASCII');
  const loaded = { exports: {} };
  new Function('require', 'module', 'exports', '__filename', '__dirname', text)(
    createRequire(path.join(root, 'package.json')), loaded, loaded.exports, path.join(root, 'library.cjs'), root);
  const { namespaces } = loaded.exports;
  return { text, exportsOf: (specifier) => Object.keys(namespaces[specifier]) };
}

export async function buildEngine({ outfile, sentryDsn = '', entryPoint = path.join(root, 'engine/cli/main.ts') }) {
  const options = {
    ...common,
    entryPoints: [entryPoint],
    outfile,
    define: { __VANDREL_SENTRY_DSN__: JSON.stringify(sentryDsn) },
  };
  // A first pass finds the packages the engine imports; the second re-exports what the library has of them.
  const specifiers = new Set();
  let engine = await build({ ...options, logLevel: 'silent', plugins: [stubUnusedModules, libraryImports(specifiers)] });
  if (specifiers.size > 0) {
    const library = await buildLibrary(specifiers);
    engine = await build({ ...options, plugins: [stubUnusedModules, libraryImports(new Set(), library.exportsOf)] });
    await writeOutput(outfile, `${engine.outputFiles[0].text}/*${LIBRARY_MARK}\n${library.text.split('*/').join('*\0/')}*/\n`);
  } else {
    await writeOutput(outfile, engine.outputFiles[0].text);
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
  });
}
