// Words that cannot name an imported binding (eval and arguments only in strict code, which modules are).
const RESERVED_WORDS = new Set(
  ('await break case catch class const continue debugger default delete do else enum export extends false finally ' +
    'for function if implements import in instanceof interface let new null package private protected public return ' +
    'static super switch this throw true try typeof var void while with yield arguments eval').split(' '),
);

/** "/about-us" gives "About Us", "/blog/:slug/comments" gives "Blog - Comments". */
export function pageTitle(routePath: string): string {
  if (routePath === '' || routePath === '/') return 'Home';
  const segments = routePath
    .replace(/^\//, '')
    .replace(/\/:\w+/g, '')
    .replaceAll('/*', '')
    .split('/');
  return segments.map((segment) => segment.split('-').map(capitalize).join(' ')).join(' - ');
}

/**
 * The page component as an identifier the generated import can bind: characters that cannot stand
 * in an identifier are dropped, and "Page" takes the place of nothing or of a reserved word.
 */
export function pageComponentName(component: string): string {
  const identifier = component
    .trim()
    .replace(/[^\p{ID_Continue}$\u200c\u200d]/gu, '')
    .replace(/^[^\p{ID_Start}$_]+/u, '');
  return identifier && !RESERVED_WORDS.has(identifier) ? identifier : 'Page';
}

function capitalize(word: string): string {
  return word.charAt(0).toUpperCase() + word.slice(1);
}

/** The last part of a module path without a script extension: "./pages/Weather.tsx" gives "Weather". */
export function moduleBaseName(specifier: string): string {
  return (specifier.split('/').pop() ?? '').replace(/\.[cm]?[jt]sx?$/, '');
}

/** A name as a component's: "reports-page" gives "ReportsPage"; empty when nothing of it can name one. */
export function pascal(name: string): string {
  const cleaned = name.replace(/[^\p{ID_Continue}$]+(.)?/gu, (_, next: string | undefined) => (next ?? '').toUpperCase());
  const start = cleaned.replace(/^[^\p{ID_Start}$_]+/u, '');
  return start.charAt(0).toUpperCase() + start.slice(1);
}
