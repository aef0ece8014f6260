// The files vandrel wrote itself (pages, layouts, providers, not-found, client-only, router-compat,
// stand-ins, configs) judged by the migrated app's own linter and config: ESLint with Next's rules, or
// oxlint with its nextjs plugin. Findings in the app's own code are the app's to weigh; an error in a
// file vandrel wrote is the migration's fault.
import { existsSync } from 'node:fs';
import fs from 'node:fs/promises';
import path from 'node:path';
import { run } from './processes.mjs';

const LINTED = /\.(tsx?|jsx?|mjs|cjs|mts|cts)$/;
const SKIPPED_FOLDERS = new Set(['node_modules', '.next', '.git']);

async function filesUnder(root, dir = '') {
  const found = [];
  for (const entry of await fs.readdir(path.join(root, dir), { withFileTypes: true })) {
    const relative = path.join(dir, entry.name);
    if (entry.isDirectory()) {
      if (!SKIPPED_FOLDERS.has(entry.name)) found.push(...(await filesUnder(root, relative)));
    } else if (entry.isFile()) found.push(relative);
  }
  return found;
}

/**
 * Files of the target that the source did not have: not at that path, and not one of the app's own
 * modules moved (a page `src/pages/Home.tsx` becomes `src/components/Home.tsx` or `HomePage.tsx`) or
 * kept aside (`postcss.config.vite.js`). next-env.d.ts is Next's own and ignored by both configs.
 */
export async function generatedFiles(source, target) {
  const sourceFiles = await filesUnder(source);
  const sourcePaths = new Set(sourceFiles);
  const sourceNames = new Set(sourceFiles.map((file) => path.basename(file)));
  const moved = (file) => {
    const name = path.basename(file);
    return sourceNames.has(name) || sourceNames.has(name.replace(/Page(\.\w+)$/, '$1'));
  };
  return (await filesUnder(target)).filter(
    (file) => LINTED.test(file) && !sourcePaths.has(file) && !moved(file) && !/\.vite\.\w+$/.test(file) && file !== 'next-env.d.ts',
  );
}

/** The JSON a linter printed, cut out of output that may carry other lines around it. */
function jsonIn(output, open, close) {
  const start = output.indexOf(open);
  const end = output.lastIndexOf(close);
  if (start < 0 || end < start) throw new Error(`no JSON report in the linter's output: ${output.slice(0, 200)}`);
  return JSON.parse(output.slice(start, end + 1));
}

/** Each finding as { file, line, rule, error }. */
const READERS = {
  eslint(output, target) {
    return jsonIn(output, '[', ']').flatMap((result) =>
      result.messages.map((message) => ({
        file: path.relative(target, result.filePath),
        line: message.line,
        rule: message.ruleId ?? 'parse',
        error: message.severity === 2,
      })),
    );
  },
  oxlint(output) {
    return jsonIn(output, '{', '}').diagnostics.map((diagnostic) => ({
      file: diagnostic.filename,
      line: diagnostic.labels?.[0]?.span?.line,
      rule: diagnostic.code,
      error: diagnostic.severity === 'error',
    }));
  },
};

/** The linters the app's lint script runs (`next lint`, Next 15's, is left to `npm run lint` alone). */
export function lintersOf(lintScript = '') {
  return ['oxlint', 'eslint'].filter((name) => new RegExp(`(^|[\\s&|;(/])${name}(?![\\w-])`).test(lintScript));
}

/**
 * Runs each linter of the app on the files vandrel wrote; fails on any error among them and lists the
 * warnings. Returns { ok, detail } as an e2e step does.
 */
export async function lintGeneratedFiles({ source, target, lintScript, timeoutMs, log }) {
  const files = await generatedFiles(source, target);
  const linters = lintersOf(lintScript);
  if (linters.length === 0 || files.length === 0) return { ok: true, detail: 'no linter of its own to judge them' };
  const findings = [];
  for (const linter of linters) {
    const binary = path.join(target, 'node_modules/.bin', linter);
    if (!existsSync(binary)) return { ok: false, detail: `node_modules/.bin/${linter} missing after install` };
    const result = await run(binary, ['--format', 'json', ...files], { cwd: target, timeoutMs, logFile: log(`lint-generated-${linter}`) });
    if (result.code !== 0 && result.code !== 1) return { ok: false, detail: `${linter} on the generated files: exit ${result.code}` };
    findings.push(...READERS[linter](result.output, target).map((finding) => ({ ...finding, linter })));
  }
  const place = ({ linter, file, line, rule }) => `${linter} ${rule} ${file}:${line}`;
  const errors = findings.filter((finding) => finding.error);
  const warnings = findings.filter((finding) => !finding.error);
  const counted = `${files.length} generated file(s) under ${linters.join(' and ')}`;
  if (errors.length > 0) return { ok: false, detail: `${counted}: ${errors.length} error(s): ${errors.slice(0, 5).map(place).join('; ')}` };
  const rules = [...new Set(warnings.map((warning) => `${warning.linter} ${warning.rule}`))];
  return { ok: true, detail: `${counted}: no error${warnings.length ? `, ${warnings.length} warning(s) (${rules.join(', ')})` : ''}` };
}
