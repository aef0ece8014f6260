// The migrated app must read as the original did: the original is built with Vite and served with
// `vite preview`, every route of the table is opened in both, and each pair of settled page texts is
// compared word by word.
import { existsSync } from 'node:fs';
import fs from 'node:fs/promises';
import path from 'node:path';
import { PAGE_LOAD_MS, TEXT_MS, newOfflinePage, settledText, showsTexts } from './browser.mjs';
import { run, startServer, waitForServer } from './processes.mjs';
import { compareTexts } from './text-similarity.mjs';
import { firstErrorLine } from './tool-output.mjs';

export const SIMILARITY_FLOOR = 0.9;
const VITE_BUILD_MS = 5 * 60_000;
const LOWEST_SHOWN = 3;
const WORDS_SHOWN = 12;

/**
 * The comparison of one app run: `original` is its installed original ({ ok, dir }), `pageTexts` the
 * migrated pages' settled texts by route, as the browser check read them.
 */
export async function stepCompare(app, original, pageTexts, browser) {
  if (!original.ok) return { ok: false, detail: `installing the original failed: ${original.detail}` };
  const before = await originalTexts(app, original.dir, browser);
  if (!before.ok) return before;
  const pages = [];
  const skipped = [];
  const failures = [];
  for (const route of app.table.routes) {
    // An explicit exception in the table: a known migration fault the lead is to remove once it is fixed.
    if (route.skipCompare) {
      skipped.push(`${route.path} (${route.skipCompare})`);
      continue;
    }
    const originalText = before.texts.get(route.path);
    const migratedText = pageTexts.get(route.path);
    if (typeof originalText !== 'string' || migratedText === undefined) {
      const which = typeof originalText !== 'string' ? `the original did not load (${originalText?.error})` : 'the migrated page did not load';
      failures.push(`${route.path}: not compared, ${which}`);
      continue;
    }
    const result = compareTexts(originalText, migratedText);
    pages.push({ route, ...result });
    if (result.similarity < SIMILARITY_FLOOR) failures.push(belowFloor(route, result));
  }
  // What a table's steps (clicks and the like) bring on the screen is not compared: both pages as loaded are.
  const withSteps = app.table.routes.filter((route) => route.steps && !route.skipCompare).map((route) => route.path);
  if (withSteps.length > 0) skipped.push(`the steps of ${withSteps.join(', ')} (compared as loaded)`);
  await fs.writeFile(app.log('compare'), compareLog(pages, skipped, failures, before.texts, pageTexts));
  const figure = summary(pages) + (skipped.length > 0 ? `; not compared: ${skipped.join(', ')}` : '');
  if (failures.length > 0) return { ok: false, detail: `${failures.length} page(s) differ; ${figure}`, lines: failures };
  return { ok: true, detail: figure };
}

function belowFloor(route, { similarity, words, onlyOriginal, onlyMigrated }) {
  const list = (words) => (words.length === 0 ? '(none)' : words.slice(0, WORDS_SHOWN).join(' ') + (words.length > WORDS_SHOWN ? ` (+${words.length - WORDS_SHOWN} more)` : ''));
  return (
    `${route.path}: similarity ${similarity.toFixed(2)} < ${SIMILARITY_FLOOR} (${words.original} words in the original, ` +
    `${words.migrated} in the migrated page); only in the original: ${list(onlyOriginal)}; only in the migrated: ${list(onlyMigrated)}`
  );
}

/** "6 pages, mean 0.98, lowest /a 0.91, /b 0.95" */
function summary(pages) {
  if (pages.length === 0) return 'no page compared';
  const mean = pages.reduce((sum, page) => sum + page.similarity, 0) / pages.length;
  const lowest = [...pages]
    .sort((a, b) => a.similarity - b.similarity)
    .slice(0, LOWEST_SHOWN)
    .filter((page) => page.similarity < 1)
    .map((page) => `${page.route.path} ${page.similarity.toFixed(2)}`);
  return `${pages.length} page(s), mean similarity ${mean.toFixed(2)}` + (lowest.length > 0 ? `, lowest ${lowest.join(', ')}` : ', every page 1.00');
}

function compareLog(pages, skipped, failures, originalTexts, pageTexts) {
  const lines = [...failures, ...skipped.map((entry) => `not compared: ${entry}`), ''];
  for (const page of pages) {
    lines.push(`== ${page.route.path}: ${page.similarity.toFixed(3)}`);
    lines.push(`-- the original:\n${originalTexts.get(page.route.path)}`);
    lines.push(`-- the migrated page:\n${pageTexts.get(page.route.path)}`, '');
  }
  return lines.join('\n');
}

// The original's pages read once per source, shared by the app's variants (another Next major).
const readOriginals = new Map();
function originalTexts(app, dir, browser) {
  if (!readOriginals.has(app.source)) readOriginals.set(app.source, readOriginal(app, dir, browser));
  return readOriginals.get(app.source);
}

async function readOriginal(app, dir, browser) {
  const vite = path.join(dir, 'node_modules/.bin/vite');
  if (!existsSync(vite)) return { ok: false, detail: 'vite is not installed in the original' };
  // Vite alone, not the app's build script: a type error the original already has must not stop it.
  const build = await run(vite, ['build'], { cwd: dir, timeoutMs: VITE_BUILD_MS, logFile: app.log('vite-build') });
  if (build.code !== 0) return { ok: false, detail: `vite build exit ${build.code}: ${firstErrorLine(build.output)}` };
  const server = await startServer(vite, (port) => ['preview', '--host', '127.0.0.1', '--port', String(port), '--strictPort'], {
    cwd: dir,
    logFile: app.log('vite-preview'),
  });
  try {
    await waitForServer(server, 'vite preview');
    const texts = new Map();
    for (const route of app.table.routes) {
      if (!route.skipCompare) texts.set(route.path, await pageText(browser, server.url, route));
    }
    return { ok: true, texts };
  } finally {
    await server.stop();
  }
}

/** The route's settled text, read as the browser check reads the migrated page; { error } when it did not load. */
async function pageText(browser, base, route) {
  const page = await newOfflinePage(browser, new URL(base).origin);
  try {
    await page.goto(base + route.path, { waitUntil: 'networkidle0', timeout: PAGE_LOAD_MS });
    await showsTexts(page, [route.text ?? []].flat(), TEXT_MS);
    return await settledText(page);
  } catch (error) {
    return { error: error.message.split('\n')[0] };
  } finally {
    await page.close().catch(() => {});
  }
}
