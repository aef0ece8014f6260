// Bundles the engine into one CommonJS script for the launcher to carry.
// Usage: node scripts/build-engine.mjs [--outfile PATH] [--sentry-dsn DSN]
// The reporting address may also come from VANDREL_SENTRY_DSN at build time; it is never read at run time.
import { build } from 'esbuild';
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

export async function buildEngine({ outfile, sentryDsn = '', entryPoint = path.join(root, 'engine/cli/main.ts') }) {
  await build({
    entryPoints: [entryPoint],
    outfile,
    bundle: true,
    platform: 'node',
    format: 'cjs',
    target: 'node20',
    legalComments: 'none',
    logLevel: 'warning',
    define: { __VANDREL_SENTRY_DSN__: JSON.stringify(sentryDsn) },
    plugins: [stubUnusedModules],
  });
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
