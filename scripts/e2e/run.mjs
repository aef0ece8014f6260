#!/usr/bin/env node
// End-to-end run: migrate every example app with the built launcher, then let the real tools judge the
// result: npm install, next build, tsc, npm run lint, next start with a request per route, headless
// Chromium, and next dev with a request per route.
// Usage: node scripts/e2e/run.mjs [app ...]   (no argument: every examples/<app>.e2e.json)
import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { PAGE_LOAD_MS, TEXT_MS, browserLauncher, newOfflinePage, settledText, showsTexts } from './browser.mjs';
import { stepCompare } from './compare-original.mjs';
import { ignoredBrowserMessage } from './ignored-messages.mjs';
import { run, startServer, waitForServer } from './processes.mjs';
import { firstErrorLine } from './tool-output.mjs';
import { lintGeneratedFiles } from './lint-generated.mjs';
import { treeHash } from '../../test/support/tree-digest.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const EXAMPLES = path.join(ROOT, 'examples');
const OUT = path.join(ROOT, 'build/e2e');
const VANDREL = path.join(ROOT, 'build/vandrel');
const FONT_MOCK = path.join(ROOT, 'scripts/e2e/font-mock.cjs');
const REUSE = process.env.E2E_REUSE === '1';
const STEPS = ['migrate', 'checklist', 'install', 'build', 'tsc', 'lint', 'serve', 'browser', 'dev', 'compare'];

const MINUTE = 60_000;
const TIMEOUT = { migrate: 2 * MINUTE, install: 10 * MINUTE, build: 10 * MINUTE, tsc: 3 * MINUTE, lint: 5 * MINUTE };
const REQUEST_MS = 20_000;
// next dev compiles each route on its first request.
const DEV_REQUEST_MS = 2 * MINUTE;

// Cached package lists may predate a release that another package already names (a new Next.js with
// its lint plugin): npm then finds no such version. The registry has it, so the install is asked again.
async function npmInstall(cwd, logFile) {
  const install = (freshness) => run('npm', ['install', '--no-audit', '--no-fund', freshness], { cwd, timeoutMs: TIMEOUT.install, logFile });
  const first = await install('--prefer-offline');
  return first.code !== 0 && /\bETARGET\b/.test(first.output) ? install('--prefer-online') : first;
}

function binary(projectDir, name) {
  const local = path.join(projectDir, 'node_modules/.bin', name);
  return existsSync(local) ? local : null;
}

/** tsc diagnostics as "TSxxxx message" keys: the file part is left out because the migration moves files. */
function tscErrors(output) {
  const errors = [];
  for (const line of output.split('\n')) {
    const match = /^(.*?)(?:\(\d+,\d+\))?: error (TS\d+): (.*)$/.exec(line);
    if (match) errors.push({ key: `${match[2]} ${match[3].trim()}`, line });
  }
  return errors;
}

/**
 * A solution-style tsconfig.json (`"files": []` and references, as create-vite writes it) checks nothing
 * itself under `-p .`: its projects are checked as the app's build does, with `tsc -b`.
 */
async function checksThroughReferences(projectDir) {
  const text = await fs.readFile(path.join(projectDir, 'tsconfig.json'), 'utf8').catch(() => '');
  return /"files"\s*:\s*\[\s*\]/.test(text) && /"references"\s*:/.test(text);
}

async function runTsc(projectDir, logFile) {
  const tsc = binary(projectDir, 'tsc') ?? path.join(ROOT, 'node_modules/.bin/tsc');
  const version = await run(tsc, ['--version'], { cwd: projectDir, timeoutMs: TIMEOUT.tsc, logFile });
  const args = (await checksThroughReferences(projectDir)) ? ['-b', '--pretty', 'false'] : ['--noEmit', '-p', '.', '--pretty', 'false'];
  const result = await run(tsc, args, { cwd: projectDir, timeoutMs: TIMEOUT.tsc, logFile });
  return { ...result, errors: tscErrors(result.output), major: /Version (\d+)\./.exec(version.output)?.[1] };
}

// ---- the steps; each returns { ok, detail } and may throw to fail -------------------------------------

async function stepMigrate(app) {
  const before = await treeHash(app.source);
  await fs.rm(app.target, { recursive: true, force: true });
  const major = app.nextMajor ? ['--next', String(app.nextMajor)] : [];
  const result = await run(VANDREL, ['migrate', app.source, app.target, '--yes', ...major], {
    cwd: ROOT,
    timeoutMs: TIMEOUT.migrate,
    logFile: app.log('migrate'),
  });
  const after = await treeHash(app.source);
  if (before !== after) return { ok: false, detail: 'the source project changed during the migration' };
  if (result.code !== 0) return { ok: false, detail: `exit ${result.code}: ${firstErrorLine(result.output)}` };
  return { ok: true, detail: 'source unchanged' };
}

// Only an app with patterns left to do by hand gets a checklist; the table says which.
async function stepChecklist(app) {
  const hasChecklist = existsSync(path.join(app.target, 'MIGRATION_CHECKLIST.md'));
  if (hasChecklist === Boolean(app.table.checklist)) return { ok: true, detail: hasChecklist ? 'written' : 'none' };
  return { ok: false, detail: `MIGRATION_CHECKLIST.md ${hasChecklist ? 'written, none expected' : 'missing'}` };
}

async function stepInstall(app) {
  const result = await npmInstall(app.target, app.log('install'));
  if (/ERESOLVE/.test(result.output) && !(await peerOverrideLeftValidTree(app, result.output))) {
    return { ok: false, detail: `ERESOLVE: ${firstErrorLine(result.output)}` };
  }
  if (result.code !== 0) return { ok: false, detail: `exit ${result.code}: ${firstErrorLine(result.output)}` };
  if (app.table.sameVersions) return compareVersions(app);
  return { ok: true };
}

// Reconciling a kept lock, npm meets the old tree's peer ranges (react-dom 18 wanting React 18) while it
// moves React to 19, and warns that it overrode them; that is fine when nothing is left conflicting.
async function peerOverrideLeftValidTree(app, output) {
  if (!/^npm warn ERESOLVE overriding peer dependency/m.test(output) || /npm error/.test(output)) return false;
  const tree = await run('npm', ['ls', '--all'], { cwd: app.target, timeoutMs: TIMEOUT.install, logFile: app.log('install-tree') });
  return tree.code === 0;
}

// A table's "sameVersions": every package whose range the migration left as the app wrote it is installed
// at the version the installed original has (the one its lock file pins), not the newest of its range.
async function compareVersions(app) {
  const original = await installedOriginal(app);
  if (!original.ok) return { ok: false, detail: `installing the original failed: ${original.detail}` };
  const ranges = async (dir) => {
    const manifest = JSON.parse(await fs.readFile(path.join(dir, 'package.json'), 'utf8'));
    return { ...manifest.dependencies, ...manifest.devDependencies };
  };
  const [before, after] = await Promise.all([ranges(original.dir), ranges(app.target)]);
  // A package a new or raised one depends on (next pins its postcss) may move within the app's range.
  const lock = JSON.parse(await fs.readFile(path.join(app.target, 'package-lock.json'), 'utf8'));
  const changed = Object.keys(after).filter((name) => after[name] !== before[name]);
  const carried = new Set(changed.flatMap((name) => Object.keys(lock.packages?.[`node_modules/${name}`]?.dependencies ?? {})));
  const untouched = Object.keys(before).filter((name) => after[name] === before[name] && !carried.has(name));
  if (untouched.length === 0) return { ok: false, detail: 'the migration changed every range: nothing to compare' };
  const [was, is] = await Promise.all([topLevelVersions(original.dir), topLevelVersions(app.target)]);
  const drifted = untouched.filter((name) => !was.has(name) || was.get(name) !== is.get(name));
  if (drifted.length > 0) {
    return { ok: false, detail: `versions drifted: ${drifted.map((name) => `${name} ${was.get(name)} → ${is.get(name)}`).join(', ')}` };
  }
  return { ok: true, detail: `${untouched.length} untouched package(s) at the original's versions` };
}

/** name → version of what `npm ls` finds at the top level (it prints its JSON even when it exits 1). */
function topLevelVersions(dir) {
  return new Promise((resolve, reject) => {
    execFile('npm', ['ls', '--json', '--depth=0'], { cwd: dir, maxBuffer: 16 * 1024 * 1024 }, (error, stdout) => {
      try {
        const { dependencies = {} } = JSON.parse(stdout);
        resolve(new Map(Object.entries(dependencies).map(([name, info]) => [name, info.version])));
      } catch {
        reject(new Error(`npm ls in ${dir} printed no JSON${error ? `: ${error.message.split('\n')[0]}` : ''}`));
      }
    });
  });
}

async function stepBuild(app) {
  const next = binary(app.target, 'next');
  if (!next) return { ok: false, detail: 'node_modules/.bin/next missing after install' };
  const result = await run(next, ['build'], {
    cwd: app.target,
    env: nextEnv(),
    timeoutMs: TIMEOUT.build,
    logFile: app.log('build'),
  });
  if (result.code !== 0) return { ok: false, detail: `exit ${result.code}: ${firstErrorLine(result.output)}` };
  return { ok: true };
}

// Errors the original app already had are not the migration's: install the original beside the target
// and count only target errors whose code and message the original does not report.
async function stepTsc(app) {
  const original = await installedOriginal(app);
  if (!original.ok) return { ok: false, detail: `installing the original failed: ${original.detail}` };
  // A JavaScript app has nothing to type-check, and the migration must not have made it need TypeScript.
  if (!(await usesTypeScript(original.dir))) {
    const asks = (await usesTypeScript(app.target)) || (await hasTypeScriptSource(app.target));
    return asks ? { ok: false, detail: 'a JavaScript app now asks for TypeScript' } : { ok: true, detail: 'needs none: a JavaScript app, still without TypeScript' };
  }
  const before = original.tsc;
  const after = await runTsc(app.target, app.log('tsc'));
  // The app keeps checking with its own compiler (TypeScript 7 stays, beside the 6 API Next loads).
  if (after.major !== before.major) return { ok: false, detail: `tsc is TypeScript ${after.major}, the original's ${before.major}` };
  if (after.code !== 0 && after.errors.length === 0) {
    return { ok: false, detail: `tsc exit ${after.code}: ${firstErrorLine(after.output)}` };
  }
  const known = new Set(before.errors.map((error) => error.key));
  const introduced = after.errors.filter((error) => !known.has(error.key));
  if (introduced.length > 0) {
    return { ok: false, detail: `${introduced.length} new error(s), first: ${introduced[0].line.slice(0, 300)}` };
  }
  return { ok: true, detail: `TypeScript ${after.major}, ${before.errors.length} error(s) before, none new` };
}

/** What makes Next.js (and the app) take the project for a TypeScript one: a tsconfig.json or a `typescript` package. */
async function usesTypeScript(dir) {
  if (existsSync(path.join(dir, 'tsconfig.json'))) return true;
  const manifest = JSON.parse(await fs.readFile(path.join(dir, 'package.json'), 'utf8'));
  return Boolean(manifest.dependencies?.typescript ?? manifest.devDependencies?.typescript);
}

/** Whether the project has a TypeScript source (a .ts, .tsx, .mts or .cts file) outside node_modules and Next's output. */
async function hasTypeScriptSource(dir) {
  for (const entry of await fs.readdir(dir, { withFileTypes: true })) {
    if (entry.isDirectory() && !['node_modules', '.next'].includes(entry.name)) {
      if (await hasTypeScriptSource(path.join(dir, entry.name))) return true;
    } else if (entry.isFile() && /\.[cm]?tsx?$/.test(entry.name)) {
      return true;
    }
  }
  return false;
}

// One installed and type-checked copy of each original per run, shared by the app's variants.
const originals = new Map();
function installedOriginal(app) {
  if (!originals.has(app.source)) originals.set(app.source, installOriginal(app));
  return originals.get(app.source);
}

async function installOriginal(app) {
  const dir = path.join(OUT, `${path.basename(app.source)}-original`);
  await fs.rm(dir, { recursive: true, force: true });
  await fs.cp(app.source, dir, { recursive: true, filter: (src) => path.basename(src) !== 'node_modules' });
  const install = await npmInstall(dir, app.log('install-original'));
  if (install.code !== 0) return { ok: false, detail: firstErrorLine(install.output) };
  return { ok: true, dir, tsc: (await usesTypeScript(dir)) ? await runTsc(dir, app.log('tsc-original')) : undefined };
}

// oxlint skips what the .gitignore files of the enclosing repository ignore, and build/e2e lies in this
// repository's ignored build/: each app linted is made a repository of its own, as an app usually is.
async function ownRepository(dir) {
  if (!existsSync(path.join(dir, '.git'))) await run('git', ['init', '-q'], { cwd: dir, timeoutMs: MINUTE });
}

/** ESLint's closing count, "N problems (E errors, W warnings)", or oxlint's "N warnings and E errors"; none when neither found anything. */
function lintFindings(output) {
  const counts = [
    /✖ (\d+ problems? \(\d+ errors?, \d+ warnings?\))/.exec(output)?.[1],
    /Found (\d+ warnings? and \d+ errors?)/.exec(output)?.[1],
  ].filter(Boolean);
  return counts.length > 0 ? counts.join(', ') : 'no findings';
}

// `npm run lint` must run to its end: ESLint ends with 1 for rule findings (fine, they are the app's to
// weigh) and with 2 for a config error or a crash (the migration's fault); oxlint ends with 1 for both, so
// its config errors are told by their message. Then the files vandrel wrote must have no error under the
// app's own linter. The original's own lint run, where it has one, is shown beside it.
async function stepLint(app) {
  await ownRepository(app.target);
  const result = await run('npm', ['run', 'lint'], { cwd: app.target, timeoutMs: TIMEOUT.lint, logFile: app.log('lint') });
  const crashed = /Oops! Something went wrong|ESLint couldn't find|Cannot find (module|package)|TypeError|ConfigError|Failed to parse oxlint config/.test(result.output);
  if (crashed || (result.code !== 0 && result.code !== 1)) {
    return { ok: false, detail: `exit ${result.code}: ${firstErrorLine(result.output)}` };
  }
  if (/No files found to lint/.test(result.output)) return { ok: false, detail: 'oxlint found no file to lint' };
  const target = JSON.parse(await fs.readFile(path.join(app.target, 'package.json'), 'utf8'));
  const generated = await lintGeneratedFiles({
    source: app.source,
    target: app.target,
    lintScript: target.scripts?.lint,
    timeoutMs: TIMEOUT.lint,
    log: app.log,
  });
  if (!generated.ok) return generated;
  let detail = `${lintFindings(result.output)}; ${generated.detail}`;
  const original = await installedOriginal(app);
  const manifest = original.ok ? JSON.parse(await fs.readFile(path.join(original.dir, 'package.json'), 'utf8')) : {};
  if (/\b(eslint|oxlint)\b/.test(manifest.scripts?.lint ?? '')) {
    await ownRepository(original.dir);
    const before = await run('npm', ['run', 'lint'], { cwd: original.dir, timeoutMs: TIMEOUT.lint, logFile: app.log('lint-original') });
    detail += `; the original: ${lintFindings(before.output)}`;
  }
  return { ok: true, detail };
}

async function stepServe(app, server) {
  const failures = [];
  const checklist = await fs.readFile(path.join(app.target, 'MIGRATION_CHECKLIST.md'), 'utf8').catch(() => '');
  for (const route of app.table.routes) {
    try {
      const response = await fetch(server.url + route.path, { signal: AbortSignal.timeout(REQUEST_MS) });
      const html = await response.text();
      if (response.status !== route.status) failures.push(`${route.path} answered ${response.status}, expected ${route.status}`);
      failures.push(...firstHtmlFailures(app, route, html, checklist));
    } catch (error) {
      failures.push(`${route.path}: ${error.message}`);
    }
  }
  if (failures.length > 0) return { ok: false, detail: failures.join('; ') };
  const onServer = app.table.routes.filter((route) => route.server).length;
  return { ok: true, detail: `${app.table.routes.length} routes, ${onServer} rendered on the server` };
}

// What the first HTML response must hold before any script runs: a server-rendered route's texts, and
// the document head the table lists (as markup); a route left to the browser must be in the checklist.
function firstHtmlFailures(app, route, html, checklist) {
  const failures = [];
  if (route.server) {
    const text = visibleText(html);
    // A text the page only shows once an effect ran (data loaded, a session read) is left out by serverText.
    for (const expected of [route.serverText ?? route.text ?? []].flat()) {
      if (!text.includes(expected)) failures.push(`${route.path}: "${expected}" not in the first HTML`);
    }
  } else if (!checklist.includes(`(${route.listedAs ?? route.path}: `)) {
    failures.push(`${route.path}: rendered in the browser only, but the checklist does not say why`);
  }
  for (const expected of route.head ?? []) {
    if (!html.includes(expected)) failures.push(`${route.path}: ${expected} not in the served head`);
  }
  return failures;
}

// The text a reader sees without scripts: no script or style bodies, no tags, React's text separators gone.
function visibleText(html) {
  const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: ' ' };
  return html
    .replace(/<(script|style|template)\b[\s\S]*?<\/\1>/gi, ' ')
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/<[^>]+>/g, ' ')
    .replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (whole, entity) => {
      if (/^#x/i.test(entity)) return String.fromCodePoint(parseInt(entity.slice(2), 16));
      if (entity.startsWith('#')) return String.fromCodePoint(Number(entity.slice(1)));
      return entities[entity] ?? whole;
    })
    .replace(/\s+/g, ' ');
}

// Besides its own verdict, the browser check keeps each page's settled text for the comparison with
// the original app.
async function stepBrowser(app, server, browser, pageTexts) {
  const shots = path.join(OUT, 'screenshots', app.name);
  await fs.mkdir(shots, { recursive: true });
  const failures = [];
  for (const route of app.table.routes) {
    const { problems, text } = await checkPage(browser, server.url, route, path.join(shots, `${slug(route.path)}.png`));
    if (text !== undefined) pageTexts.set(route.path, text);
    failures.push(...problems.map((problem) => `${route.path}: ${problem}`));
  }
  await fs.writeFile(app.log('browser'), failures.map((failure) => `${failure}\n`).join(''));
  if (failures.length > 0) return { ok: false, detail: failures.slice(0, 3).join('; ') + more(failures, 3) };
  return { ok: true, detail: `${app.table.routes.length} pages, screenshots in ${path.relative(ROOT, shots)}` };
}

async function checkPage(browser, base, route, screenshot) {
  const origin = new URL(base).origin;
  const page = await newOfflinePage(browser, origin);
  const problems = [];
  let text;
  const report = (kind, text, url) => {
    if (ignoredBrowserMessage({ text, url, route, pageUrl: base + route.path })) return;
    const where = url && url !== base + route.path ? ` (${url.replace(origin, '')})` : '';
    problems.push(`${kind}: ${text.slice(0, 200)}${where}`);
  };
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'error' || /hydrat/i.test(text)) report(`console.${message.type()}`, text, message.location()?.url);
  });
  page.on('pageerror', (error) => report('uncaught', error.message, undefined));
  try {
    await page.goto(base + route.path, { waitUntil: 'networkidle0', timeout: PAGE_LOAD_MS });
    // A route lists its page's own text, and for pages inside a layout the layout's text too.
    const texts = [route.text ?? []].flat();
    if (!(await showsTexts(page, texts, TEXT_MS))) {
      const shown = await page.evaluate(() => document.body?.innerText ?? '');
      for (const text of texts.filter((text) => !shown.includes(text))) problems.push(`text "${text}" not on the screen`);
    }
    text = await settledText(page);
    // What the original did not show on this page (a layout that React Router kept away from it).
    const absent = [route.absent ?? []].flat();
    if (absent.length > 0) {
      const shown = await page.evaluate(() => document.body?.innerText ?? '');
      for (const text of absent.filter((text) => shown.includes(text))) problems.push(`text "${text}" on the screen, where the original had none`);
    }
    // A button the page renders must still do what it did: open what the app opened.
    if (route.click) {
      const clicked = await page.evaluate((label) => {
        const button = [...document.querySelectorAll('button, a')].find((element) => element.textContent?.trim() === label);
        button?.click();
        return button !== undefined;
      }, route.click.button);
      if (!clicked) problems.push(`no button "${route.click.button}" to click`);
      else if (!(await page.waitForFunction((text) => document.body?.innerText.includes(text), { timeout: TEXT_MS }, route.click.shows).then(() => true, () => false))) {
        problems.push(`clicking "${route.click.button}" did not show "${route.click.shows}"`);
      }
    }
    // Pages that set their title (React Helmet in the original) must still set it.
    if (route.title && (await page.title()) !== route.title) problems.push(`title "${await page.title()}", expected "${route.title}"`);
    // A static image import that no longer resolves leaves an <img> that never loads.
    const broken = await page.$$eval('img', (images) =>
      images.filter((image) => !image.complete || image.naturalWidth === 0).map((image) => image.getAttribute('src')),
    );
    for (const src of broken) problems.push(`image did not load: ${src}`);
    await page.screenshot({ path: screenshot, fullPage: true });
  } catch (error) {
    problems.push(error.message.split('\n')[0]);
  } finally {
    await page.close().catch(() => {});
  }
  return { problems: [...new Set(problems)], text };
}

const slug = (route) => route.replace(/^\//, '').replace(/[^a-zA-Z0-9-]+/g, '_') || 'index';
const more = (list, shown) => (list.length > shown ? ` (+${list.length - shown} more)` : '');

// ---- one app ---------------------------------------------------------------------------------------

async function runApp(app, getBrowser) {
  // Nothing from an earlier run may pass for this one's output.
  const logs = path.dirname(app.log('any'));
  if (!REUSE) await fs.rm(logs, { recursive: true, force: true });
  await fs.rm(path.join(OUT, 'screenshots', app.name), { recursive: true, force: true });
  await fs.mkdir(logs, { recursive: true });
  const results = {};
  const record = async (step, action) => {
    const started = Date.now();
    let outcome;
    try {
      outcome = await action();
    } catch (error) {
      outcome = { ok: false, detail: error.message.split('\n')[0] };
    }
    outcome.seconds = (Date.now() - started) / 1000;
    results[step] = outcome;
    const status = outcome.ok ? 'ok  ' : 'FAIL';
    console.log(`[${app.name}] ${step.padEnd(9)} ${status} ${outcome.seconds.toFixed(1).padStart(6)}s  ${outcome.detail ?? ''}`);
    for (const line of outcome.lines ?? []) console.log(`[${app.name}] ${step.padEnd(9)}   ${line}`);
    return outcome.ok;
  };

  if (REUSE) {
    // Debugging aid: judge the target left by an earlier run (perhaps edited by hand) without migrating again.
    if (!existsSync(path.join(app.target, 'node_modules'))) throw new Error(`E2E_REUSE: ${app.target} has not been installed`);
    console.log(`[${app.name}] reusing ${path.relative(ROOT, app.target)}`);
  } else {
    if (!(await record('migrate', () => stepMigrate(app)))) return results;
    await record('checklist', () => stepChecklist(app));
    if (!(await record('install', () => stepInstall(app)))) return results;
  }
  const built = await record('build', () => stepBuild(app));
  await record('tsc', () => stepTsc(app));
  if (app.steps.includes('lint')) await record('lint', () => stepLint(app));
  if (!built) return results;

  const server = await startServer(binary(app.target, 'next'), (port) => ['start', '-p', String(port), '-H', '127.0.0.1'], {
    cwd: app.target,
    logFile: app.log('server'),
  });
  const pageTexts = new Map();
  try {
    let up = false;
    await record('serve', async () => {
      await waitForServer(server, 'next start');
      up = true;
      return stepServe(app, server);
    });
    // A wrong status on one route still leaves the other pages worth looking at.
    if (up) {
      await record('browser', async () => stepBrowser(app, server, await getBrowser(), pageTexts));
    }
  } finally {
    await server.stop();
  }
  await record('dev', () => stepDev(app));
  if (pageTexts.size > 0) {
    await record('compare', async () => stepCompare(app, await installedOriginal(app), pageTexts, await getBrowser()));
  }
  return results;
}

// What next dev prints when a module does not compile (Turbopack and webpack alike).
const DEV_COMPILE_ERROR = /Failed to compile|Module not found|Build error occurred|Parsing ecmascript source code failed|Error evaluating Node\.js code|⨯/;

/**
 * next dev starts, answers every route of the table with its status and compiles each page's scripts
 * (fetched from its HTML, as a browser would) without printing a compile error.
 */
async function stepDev(app) {
  const server = await startServer(binary(app.target, 'next'), (port) => ['dev', '-p', String(port), '-H', '127.0.0.1'], {
    cwd: app.target,
    env: nextEnv(),
    logFile: app.log('dev'),
  });
  const base = server.url;
  try {
    await waitForServer(server, 'next dev');
    const failures = [];
    const scripts = new Set();
    for (const route of app.table.routes) {
      try {
        const response = await fetch(base + route.path, { signal: AbortSignal.timeout(DEV_REQUEST_MS) });
        const html = await response.text();
        if (response.status !== route.status) failures.push(`${route.path} answered ${response.status}, expected ${route.status}`);
        for (const match of html.matchAll(/<script[^>]+src="(\/_next\/[^"]+)"/g)) scripts.add(match[1].replace(/&amp;/g, '&'));
      } catch (error) {
        failures.push(`${route.path}: ${error.message}`);
      }
    }
    for (const script of scripts) {
      const response = await fetch(base + script, { signal: AbortSignal.timeout(DEV_REQUEST_MS) }).catch((error) => error);
      if (response instanceof Error) failures.push(`${script}: ${response.message}`);
      else if ((await response.arrayBuffer(), response.status) !== 200) failures.push(`${script} answered ${response.status}`);
    }
    const compileError = server.output().split('\n').find((line) => DEV_COMPILE_ERROR.test(line));
    if (compileError) failures.unshift(`compile error: ${compileError.trim().slice(0, 200)}`);
    if (failures.length > 0) return { ok: false, detail: failures.slice(0, 3).join('; ') + more(failures, 3) };
    return { ok: true, detail: `${app.table.routes.length} routes, ${scripts.size} scripts compiled` };
  } finally {
    await server.stop();
  }
}

// ---- Google Fonts, offline ------------------------------------------------------------------------

// Turbopack downloads the font files the mocked stylesheets name; this server hands it some bytes.
let fontOrigin;
function nextEnv() {
  return { NEXT_FONT_GOOGLE_MOCKED_RESPONSES: FONT_MOCK, ...(fontOrigin ? { E2E_FONT_ORIGIN: fontOrigin } : {}) };
}

async function startFontServer() {
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'font/woff2' });
    response.end(`e2e font ${request.url}`);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  fontOrigin = `http://127.0.0.1:${server.address().port}`;
  return server;
}

// ---- main --------------------------------------------------------------------------------------------

async function loadApps(names) {
  const tables = (await fs.readdir(EXAMPLES)).filter((file) => file.endsWith('.e2e.json')).sort();
  const all = tables.map((file) => file.slice(0, -'.e2e.json'.length));
  const unknown = names.filter((name) => !all.includes(name));
  if (unknown.length > 0) throw new Error(`no examples/<app>.e2e.json for: ${unknown.join(', ')} (known: ${all.join(', ')})`);
  const chosen = names.length > 0 ? names : all;
  const apps = await Promise.all(
    chosen.map(async (name) => {
      const table = JSON.parse(await fs.readFile(path.join(EXAMPLES, `${name}.e2e.json`), 'utf8'));
      // A table's "alsoOnNext" names older Next majors the app is migrated to as well (`migrate --next`).
      const variants = (table.alsoOnNext ?? []).map((major) => appRun(name, table, major));
      return [appRun(name, table), ...variants];
    }),
  );
  return apps.flat();
}

function appRun(source, table, nextMajor) {
  const name = nextMajor ? `${source}@next${nextMajor}` : source;
  const folder = nextMajor ? `${source}-next${nextMajor}` : source;
  return {
    name,
    nextMajor,
    // Next 15 still lints through `next lint`, which this run does not judge.
    steps: nextMajor && nextMajor < 16 ? STEPS.filter((step) => step !== 'lint') : STEPS,
    source: path.join(EXAMPLES, source),
    target: path.join(OUT, folder),
    table,
    log: (step) => path.join(OUT, 'logs', folder, `${step}.log`),
  };
}

function verdict(app, results) {
  const judged = REUSE ? app.steps.slice(app.steps.indexOf('build')) : app.steps;
  const passed = judged.every((step) => results[step]?.ok);
  if (app.table.expectedFailure) return passed ? 'XPASS' : 'XFAIL';
  return passed ? 'PASS' : 'FAIL';
}

function printSummary(rows) {
  const header = ['app', ...STEPS, 'result'];
  const cells = rows.map(({ app, results, result }) => [
    app.name,
    ...STEPS.map((step) => (results[step] ? (results[step].ok ? 'ok' : 'FAIL') : '-')),
    result,
  ]);
  const widths = header.map((title, index) => Math.max(title.length, ...cells.map((row) => row[index].length)));
  const line = (row) => row.map((cell, index) => cell.padEnd(widths[index])).join('  ');
  console.log(`\n${line(header)}\n${widths.map((width) => '-'.repeat(width)).join('  ')}`);
  for (const row of cells) console.log(line(row));
  for (const { app, result } of rows) {
    if (result === 'XFAIL') console.log(`XFAIL ${app.name}: expected to fail (${app.table.expectedFailure})`);
    if (result === 'XPASS') console.log(`XPASS ${app.name}: passes now; remove "expectedFailure" from examples/${path.basename(app.source)}.e2e.json`);
  }
}

async function main() {
  const names = process.argv.slice(2).flatMap((arg) => arg.split(/[\s,]+/)).filter(Boolean);
  if (!existsSync(VANDREL)) throw new Error('build/vandrel is missing: run make first');
  const apps = await loadApps(names);
  const started = Date.now();
  const browser = browserLauncher();
  const fonts = await startFontServer();
  const rows = [];
  try {
    for (const app of apps) {
      const results = await runApp(app, browser.get);
      rows.push({ app, results, result: verdict(app, results) });
    }
  } finally {
    await browser.close();
    fonts.close();
  }
  printSummary(rows);
  console.log(`\nwhole run: ${((Date.now() - started) / 1000).toFixed(0)}s; logs in build/e2e/logs/<app>/`);
  const failed = rows.filter((row) => row.result === 'FAIL');
  // The closing count, in the plain form CI reads: expected failures count as neither.
  console.log(`e2e: ${rows.filter((row) => row.result === 'PASS' || row.result === 'XPASS').length} passed, ${failed.length} failed`);
  if (failed.length > 0) {
    console.log(`failed: ${failed.map((row) => row.app.name).join(', ')}`);
    process.exitCode = 1;
  }
}

main().catch((error) => {
  console.error(`e2e: ${error.message}`);
  process.exitCode = 1;
});
