// next/font/google without network: next build and next dev read the stylesheet Google would send from
// this module (NEXT_FONT_GOOGLE_MOCKED_RESPONSES). Next then only needs some bytes for the font file:
// webpack takes them from the URL text when mocked, Turbopack downloads the file, so the stylesheet
// points at the e2e run's own font server (E2E_FONT_ORIGIN) when there is one.
const FONT_ORIGIN = process.env.E2E_FONT_ORIGIN ?? 'https://fonts.gstatic.com';
const face = (family) =>
  `@font-face {\n  font-family: '${family}';\n  font-style: normal;\n  font-weight: 100 900;\n  font-display: swap;\n` +
  `  src: url(${FONT_ORIGIN}/s/e2e/${encodeURIComponent(family)}.woff2) format('woff2');\n}\n`;

const stylesheetFor = (url) => {
  const families = [...String(url).matchAll(/family=([^:&]+)/g)].map((m) => decodeURIComponent(m[1]).replace(/\+/g, ' '));
  return families.length > 0 ? families.map(face).join('') : undefined;
};

// Turbopack reads the module as a plain table, so the URLs the migrated layouts ask for are listed as
// they are: the generated root layout's Inter. Webpack looks a URL up by name, so any other family
// gets a stylesheet too.
const LISTED = ['https://fonts.googleapis.com/css2?family=Inter:wght@100..900&display=swap'];

module.exports = new Proxy(Object.fromEntries(LISTED.map((url) => [url, stylesheetFor(url)])), {
  get: (listed, url) => (typeof url === 'string' ? listed[url] ?? stylesheetFor(url) : undefined),
});
