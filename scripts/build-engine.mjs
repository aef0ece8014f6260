// Bundles the engine into one CommonJS script for the launcher to carry.
// Usage: node scripts/build-engine.mjs [--outfile PATH] [--sentry-dsn DSN]
// The reporting address may also come from VANDREL_SENTRY_DSN at build time; it is never read at run time.
import { build } from 'esbuild';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { parseArgs } from 'node:util';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// jscodeshift's flow parser preset is never used; keep the flow parser out of the bundle.
const stubFlowParser = {
  name: 'stub-flow-parser',
  setup(b) {
    b.onResolve({ filter: /^flow-parser$/ }, () => ({ path: 'flow-parser', namespace: 'stub' }));
    b.onLoad({ filter: /.*/, namespace: 'stub' }, () => ({
      contents: 'module.exports = { parse() { throw new Error("the flow parser is not bundled"); } };',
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
    plugins: [stubFlowParser],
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
