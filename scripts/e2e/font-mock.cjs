// next/font/google without network: next build reads the stylesheet Google would send from this module
// (NEXT_FONT_GOOGLE_MOCKED_RESPONSES). Any URL gets an @font-face for the families it names; Next only
// needs some bytes for the font file it then "downloads", which it takes from the URL text when mocked.
const face = (family) =>
  `@font-face {\n  font-family: '${family}';\n  font-style: normal;\n  font-weight: 100 900;\n  font-display: swap;\n` +
  `  src: url(https://fonts.gstatic.com/s/e2e/${encodeURIComponent(family)}.woff2) format('woff2');\n}\n`;

module.exports = new Proxy(
  {},
  {
    get(_target, url) {
      const families = [...String(url).matchAll(/family=([^:&]+)/g)].map((m) => decodeURIComponent(m[1]).replace(/\+/g, ' '));
      return families.length > 0 ? families.map(face).join('') : undefined;
    },
  },
);
