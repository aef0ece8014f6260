// Debian's Chromium through puppeteer-core: started once, only when a page is to be opened, and pages that
// reach their own server alone.
import { existsSync } from 'node:fs';
import { sleep } from './processes.mjs';

const VIEWPORT = { width: 1280, height: 800 };
export const PAGE_LOAD_MS = 30_000;
export const TEXT_MS = 10_000;
// A page has settled when its text stays the same over this long (a late state update or data load).
const STILL_MS = 400;
const SETTLE_MS = 5_000;

function chromiumPath() {
  const candidates = [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser', '/usr/bin/google-chrome'];
  const found = candidates.find((candidate) => candidate && existsSync(candidate));
  if (!found) throw new Error('no Chromium found (set CHROMIUM or apt-get install chromium)');
  return found;
}

export function browserLauncher() {
  let launched;
  const get = async () => {
    if (!launched) {
      const { default: puppeteer } = await import('puppeteer-core');
      launched = puppeteer.launch({
        executablePath: chromiumPath(),
        headless: true,
        // The CI machine runs as root, where Chromium's sandbox cannot start.
        args: ['--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu'],
        protocolTimeout: 60_000,
      });
    }
    return launched;
  };
  const close = async () => {
    if (launched) await (await launched).close().catch(() => {});
  };
  return { get, close };
}

/** A new page whose requests reach only `origin`: anything else fails at once instead of waiting on the network. */
export async function newOfflinePage(browser, origin) {
  const page = await browser.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().startsWith(origin) || request.url().startsWith('data:')) request.continue();
    else request.abort();
  });
  await page.setViewport(VIEWPORT);
  return page;
}

/** Resolves when every one of `texts` is on the screen (true), or after `timeoutMs` (false). */
export function showsTexts(page, texts, timeoutMs) {
  const onScreen = (wanted) => wanted.filter((text) => document.body?.innerText.includes(text)).length === wanted.length;
  return page.waitForFunction(onScreen, { timeout: timeoutMs }, texts).then(() => true, () => false);
}

/** The page's visible text once it stops changing (or as it is after a few seconds). */
export async function settledText(page) {
  const read = () => page.evaluate(() => document.body?.innerText ?? '');
  const deadline = Date.now() + SETTLE_MS;
  let text = await read();
  while (Date.now() < deadline) {
    await sleep(STILL_MS);
    const now = await read();
    if (now === text) break;
    text = now;
  }
  return text;
}
