// Browser messages that come from running offline, not from the migrated app. Everything else printed as a
// console error, an uncaught error or a hydration warning fails the page.
const FONT_HOSTS = ['https://fonts.googleapis.com/', 'https://fonts.gstatic.com/'];

const RULES = [
  {
    // next build ran with mocked Google Fonts responses, so the self-hosted font files are not real fonts.
    why: 'mocked font file',
    test: ({ text }) => /Failed to decode downloaded font|OTS parsing error/.test(text),
  },
  {
    // The e2e browser reaches only the app's server; a stylesheet still pointing at Google Fonts fails.
    why: 'font host blocked offline',
    test: ({ text, url }) => /^Failed to load resource/.test(text) && FONT_HOSTS.some((host) => url?.startsWith(host)),
  },
  {
    // Chromium asks every site for /favicon.ico on its own; an app that ships no icon is not broken.
    why: 'favicon the browser asked for',
    test: ({ text, url }) => /status of 404/.test(text) && url !== undefined && new URL(url).pathname === '/favicon.ico',
  },
  {
    // Chromium reports the 404 status of a not-found page itself as a failed resource; the status is
    // checked on its own.
    why: 'expected 404 document',
    test: ({ text, url, route, pageUrl }) =>
      route.status === 404 && url === pageUrl && /status of 404/.test(text),
  },
];

export function ignoredBrowserMessage(message) {
  return RULES.some((rule) => rule.test(message));
}
