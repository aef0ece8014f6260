// The enhanced run's own fixed texts: step notes, config file templates, the value block, the manual
// checklist and the stand-ins for what only Vite provided; what it shares with the legacy run lives in
// ../texts.ts.
import { singleQuoted } from '../../app-router/lib/single-quoted.js';
import type { Line } from '../../kernel/styled-line.js';
import type { TimeSavings } from '../analysis.js';
import type { NextMajor } from '../next-major.js';
import { valueBoxRows } from '../texts.js';

export const NO_APP_PROBLEM = 'src/App.tsx: not found, so no route was migrated';
export const NO_ROUTES_PROBLEM = 'src/App.tsx: no routes found, so no route was migrated';
export const NO_ROUTER_PROBLEM = (entry: string) => `${entry}: no router found below what it renders, so no route was migrated`;
export const DISCOVERED_ROUTES_NOTE = (entry: string, files: readonly string[]) =>
  `🧭 Routes found from ${entry}: ${files.join(', ')}`;
export const VITE_ALIASES_NOTE = (aliases: readonly string[]) =>
  `🔗 Aliases only vite.config declared, now in tsconfig.json paths: ${aliases.join(', ')}`;
export const VITE_ALIASES_JSCONFIG_NOTE = (aliases: readonly string[]) =>
  `🔗 Aliases only vite.config declared, now in jsconfig.json paths: ${aliases.join(', ')}`;
export const JSCONFIG_HEADING = '\n📝 Creating jsconfig.json (a JavaScript app: no TypeScript added)...';
export const ROOT_APP_FOLDER_NOTE =
  '📂 src/app holds the app\'s own files, so the Next.js pages go in a root app/ folder (Next.js then leaves src/app alone)';
export const HASH_URLS_NOTE =
  '⚠️  The app used hash URLs (/#/about); its pages now live at plain paths (/about). Update links and bookmarks that include "#/".';
export const SWITCH_REFUSAL = (at: string) =>
  `${at}: <Switch> is React Router 5, which vandrel does not migrate; move the app to React Router 6 (<Routes>) first`;
export const PACKAGE_JSON_COPIED = '✅ Copied package.json from source';
export const LAYOUT_HEADING = '\n📝 Enhanced layout and context provider setup...';
export const NEXT_CONFIG_HEADING = '\n⚙️ Creating enhanced Next.js configuration...';
export const NEXT_CONFIG_ESM_NOTE = '📝 Writing next.config.mjs as an ES module due to original "type": "module"';
export const LOCKFILE_KEPT_NOTE = (file: string) =>
  `📝 ${file} kept: the next install keeps the versions it pins for the packages the migration left as they were, and resolves the rest anew`;
export const ENV_RENAMED_NOTE = (file: string) => `📝 ${file}: VITE_ variables renamed to NEXT_PUBLIC_`;
export const NOT_COPIED_UNREADABLE = (entry: string) => `⚠️  ${entry} not copied: it cannot be read (or is a link that leads nowhere)`;
export const unreadableSourceFolder = (folder: string) =>
  `${folder} could not be read, and the migrated app needs the sources it holds: make it readable and run again`;
export const NOT_COPIED_OUTSIDE = (entry: string, linkText: string) =>
  `⚠️  ${entry} not copied: it is a link to ${linkText}, outside the project, whose content stays out of the migrated app`;
export const NOT_COPIED_SPECIAL = (entry: string) =>
  `⚠️  ${entry} not copied: it is not a regular file or folder (a FIFO, a socket or a device)`;
export const NOT_COPIED_NESTED = (entry: string) => `⚠️  ${entry} not copied: installed packages and git data are not source`;
/** The names Next.js and PostCSS read their configuration from: an app's own file at one is kept aside. */
export const NEXT_CONFIG_NAMES = ['next.config.js', 'next.config.mjs', 'next.config.cjs', 'next.config.ts', 'next.config.mts'];
export const POSTCSS_CONFIG_NAMES = ['postcss.config.js', 'postcss.config.cjs', 'postcss.config.mjs'];
export const APP_FILE_KEPT = (file: string, aside: string) =>
  `📝 ${file} of the app kept as ${aside}: a generated file takes its name (carry over anything of yours by hand)`;
export const NOT_COPIED_LOOP = (entry: string) => `⚠️  ${entry} not copied: the link leads back into a folder it lies in`;
export const PAGE_RENAMED_NOTE = (page: string, destination: string) =>
  `📝 ${page} moved to ${destination}: src/components already has a module of that name`;
export const PAGE_IMPORTS_UPDATED = (files: number) => `📝 Imports of the moved pages now name src/components in ${files} file${files === 1 ? '' : 's'}`;
export const LARGE_FILE_SKIPPED = (file: string, kilobytes: number) =>
  `⚠️  ${file} copied unchanged: at ${kilobytes} KB it is too large to transform`;
export const NOT_UTF8_SKIPPED = (file: string) => `⚠️  ${file} copied unchanged: it is not UTF-8 text, which the codemods would damage`;
export const TAILWIND_NOTE = (major: 3 | 4) => `🎨 Tailwind CSS ${major} detected`;
export const DEPENDENCIES_CHECKED_HEADING = '\n📦 Checking dependencies against the migrated imports...';
export const DEPENDENCY_KEPT_NOTE = (name: string) => `📦 Kept ${name}: migrated files still import it`;
export const RANGE_RAISED_NOTE = ({ name, from, to, reason }: { name: string; from: string; to: string; reason: string }) =>
  `⬆️  ${name} ${from} → ${to}: ${reason}`;

// Generated configuration files, line by line.
const POSTCSS_PLUGINS: Record<3 | 4, string[]> = {
  3: ['    tailwindcss: {},', '    autoprefixer: {},'],
  4: ["    '@tailwindcss/postcss': {},"],
};

/** The PostCSS configuration for a Tailwind major, as an ES module or in CommonJS. */
export function postcssConfigLines(tailwind: 3 | 4, esModule: boolean): string[] {
  const head = esModule ? ['const config = {'] : ['module.exports = {'];
  const tail = esModule ? ['};', '', 'export default config;'] : ['};'];
  return [...head, '  plugins: {', ...POSTCSS_PLUGINS[tailwind], '  },', ...tail];
}

export function postcssConfigName(esModule: boolean): string {
  return esModule ? 'postcss.config.mjs' : 'postcss.config.cjs';
}

const NEXT_CONFIG_TYPESCRIPT = [
  "/** @type {import('next').NextConfig} */",
  'const nextConfig = {',
  '  typescript: {',
  '    // Dangerously allow production builds to successfully complete even if',
  '    // your project has TypeScript type errors.',
  "    ignoreBuildErrors: process.env.NODE_ENV === 'production',",
  '  },',
];

/** Next 15 still lints during `next build`; 16 has no `eslint` option at all and rejects it. */
const NEXT_15_CONFIG_ESLINT = [
  '  eslint: {',
  '    // Allow production builds to successfully complete even if',
  '    // your project has ESLint errors.',
  "    ignoreDuringBuilds: process.env.NODE_ENV === 'production',",
  '  },',
];

/**
 * next.config as an ES module for "type": "module" packages, else in CommonJS. Typed routes stay
 * off: they reject every href that is a plain string variable, which migrated links are full of.
 * Nothing in it is tied to a bundler, so Turbopack (the default from Next 16 on) builds it as it is.
 */
export function nextConfigLines(esModule: boolean, major: NextMajor, transpilePackages: readonly string[] = []): string[] {
  return [
    ...NEXT_CONFIG_TYPESCRIPT,
    ...(major >= 16 ? [] : NEXT_15_CONFIG_ESLINT),
    // Workspace packages that ship TypeScript or JSX sources, which Next compiles only when listed.
    ...(transpilePackages.length === 0 ? [] : [`  transpilePackages: [${transpilePackages.map(singleQuoted).join(', ')}],`]),
    '};',
    '',
    esModule ? 'export default nextConfig;' : 'module.exports = nextConfig;',
  ];
}

export const ESLINT_CONFIG_HEADING = '\n🧹 Setting up ESLint for Next.js...';
export const ESLINT_CONFIG_NAME = 'eslint.config.mjs';
export const ESLINT_CONFIG_EXTENDED_NOTE = (file: string) => `📝 ${file}: Next.js rules added to your ESLint config`;
export const ESLINT_CONFIG_EXTENDED_DETAILS = 'Next.js rules added';
export const ESLINT_CONFIG_KEPT_NOTE = (file: string) =>
  `⚠️  ${file} kept as it is: add the rules of @next/eslint-plugin-next to it by hand`;

/** Next's build output, which no lint run should read (eslint-config-next's own default ignores). */
const NEXT_LINT_IGNORES = "['.next/**', 'out/**', 'build/**', 'next-env.d.ts']";

/**
 * The flat config eslint-config-next 16 documents, for an app without one of its own. A plain array
 * rather than `defineConfig`, which only ESLint 9.22 and later export.
 */
export const ESLINT_CONFIG_LINES = [
  "import nextVitals from 'eslint-config-next/core-web-vitals';",
  "import nextTs from 'eslint-config-next/typescript';",
  '',
  'const eslintConfig = [',
  '  ...nextVitals,',
  '  ...nextTs,',
  `  { ignores: ${NEXT_LINT_IGNORES} },`,
  '];',
  '',
  'export default eslintConfig;',
];

/** The same for a JavaScript app: eslint-config-next's TypeScript rules need TypeScript, which it does not have. */
export const ESLINT_CONFIG_JS_LINES = ESLINT_CONFIG_LINES.filter((line) => !line.includes('nextTs'));

export const eslintPluginImport = (name: string) => `import ${name} from '@next/eslint-plugin-next';`;
export const eslintPluginRequire = (name: string) => `const ${name} = require('@next/eslint-plugin-next');`;

/** The export of an app's own config (an array or one object) followed by Next's rules and ignores. */
/** Where a JavaScript app's router-compat module is written. */
export const ROUTER_COMPAT_JS_GLOB = 'src/components/router-compat.jsx';

export function eslintConfigWithNext(appConfig: string, plugin: string, esModule: boolean, untypedPropsIn: readonly string[] = []): string[] {
  return [
    '// Next.js rules, added when the app moved to Next.js.',
    `${esModule ? 'export default' : 'module.exports ='} [`,
    `  ...[${appConfig}].flat(),`,
    `  { ...${plugin}.configs['core-web-vitals'], files: ['**/*.{js,jsx,mjs,cjs,ts,tsx,mts,cts}'] },`,
    // The env values the app read from import.meta.env are read from process.env now, which Next fills in
    // the browser too; a config of browser globals alone would call it undefined.
    "  { languageOptions: { globals: { process: 'readonly' } } },",
    ...(untypedPropsIn.length === 0
      ? []
      : [
          // The files vandrel generates take children, params and error as Next hands them, without propTypes.
          `  { files: [${untypedPropsIn.map((glob) => `'${glob}'`).join(', ')}], rules: { 'react/prop-types': 'off' } },`,
        ]),
    `  { ignores: ${NEXT_LINT_IGNORES} },`,
    '];',
  ];
}

export const OXLINT_CONFIG_HEADING = '\n🧹 Setting up oxlint for Next.js...';
export const OXLINT_CONFIG_NAME = '.oxlintrc.json';
export const OXLINT_CONFIG_EXTENDED_NOTE = (file: string) => `📝 ${file}: Next.js rules added (oxlint's nextjs plugin), Next's build output ignored`;
export const OXLINT_CONFIG_EXTENDED_DETAILS = 'Next.js rules added';
export const OXLINT_CONFIG_KEPT_NOTE = (file: string) =>
  `⚠️  ${file} kept as it is: add "nextjs" to its plugins and ".next/**" to its ignorePatterns by hand`;

/** The plugins oxlint runs when a config names none; a config that names some replaces them. */
export const OXLINT_DEFAULT_PLUGINS: readonly string[] = ['unicorn', 'typescript', 'oxc'];
export const OXLINT_NEXT_PLUGINS: readonly string[] = ['nextjs'];
/** Next's build output, as the ESLint config ignores it. */
export const OXLINT_NEXT_IGNORES: readonly string[] = ['.next/**', 'out/**', 'build/**', 'next-env.d.ts'];

/**
 * The nextjs rules eslint-config-next's core-web-vitals makes errors; oxlint's plugin warns on every
 * rule unless told otherwise.
 */
export const OXLINT_NEXT_ERROR_RULES: Readonly<Record<string, string>> = {
  'nextjs/no-html-link-for-pages': 'error',
  'nextjs/no-sync-scripts': 'error',
};

/** What a Next.js page or layout may export beside its component: its metadata and route segment options. */
export const NEXT_ROUTE_EXPORTS: readonly string[] = [
  'metadata',
  'generateMetadata',
  'viewport',
  'generateViewport',
  'generateStaticParams',
  'dynamic',
  'dynamicParams',
  'revalidate',
  'fetchCache',
  'runtime',
  'preferredRegion',
  'maxDuration',
];

/** The config of an app that ran oxlint on its defaults: the same, with Next's plugin and ignores. */
export function oxlintConfig(): Record<string, unknown> {
  return {
    $schema: './node_modules/oxlint/configuration_schema.json',
    plugins: [...OXLINT_DEFAULT_PLUGINS, ...OXLINT_NEXT_PLUGINS],
    rules: OXLINT_NEXT_ERROR_RULES,
    ignorePatterns: OXLINT_NEXT_IGNORES,
  };
}

export function nextConfigName(esModule: boolean): string {
  return esModule ? 'next.config.mjs' : 'next.config.js';
}

export const GITIGNORE_LINES = [
  '# Dependencies',
  '/node_modules',
  '/.pnp',
  '.pnp.js',
  '',
  '# Testing',
  '/coverage',
  '',
  '# Next.js',
  '/.next/',
  '/out/',
  '',
  '# Production',
  '/build',
  '',
  '# Misc',
  '.DS_Store',
  '*.pem',
  '',
  '# Debug',
  'npm-debug.log*',
  'yarn-debug.log*',
  'yarn-error.log*',
  '',
  '# Local env files',
  '.env*.local',
  '',
  '# Vercel',
  '.vercel',
  '',
  '# TypeScript',
  '*.tsbuildinfo',
  'next-env.d.ts',
];

/**
 * next-env.d.ts as Next writes it on its first build; written up front so the project type-checks
 * (image imports, Next's globals) before any build has run. Next replaces it with its own.
 */
export const NEXT_ENV_LINES = [
  '/// <reference types="next" />',
  '/// <reference types="next/image-types/global" />',
  '',
  '// NOTE: This file should not be edited',
  '// see https://nextjs.org/docs/app/building-your-application/configuring/typescript for more information.',
  '',
];

/** Appended to a copied .gitignore that does not know Next's build output yet. */
export const GITIGNORE_NEXT_LINES = ['', '# Next.js', '/.next/', '/out/', 'next-env.d.ts', '*.tsbuildinfo'];

export function valueBlockLines(manualHours: number, automatedMinutes: number, savings: TimeSavings): Line[] {
  // Whole eight-hour work days.
  const days = Math.trunc(savings.totalMinutes / 480);
  return [
    { text: '💰 Value Proposition - Time Savings:', style: 'green' },
    { text: `  ⏰ Manual migration estimate: ${manualHours} hours`, style: 'gray' },
    { text: `  🚀 Automated migration: ${automatedMinutes} minutes`, style: 'gray' },
    { text: `  ⚡ Time saved: ${savings.hours} hours ${savings.minutes} minutes`, style: 'green' },
    { text: `  📈 Efficiency gain: ${savings.percentage}% faster`, style: 'green' },
    { text: `  💡 That's ${days} ${days === 1 ? 'work day' : 'work days'} saved!`, style: 'blue' },
    { text: '' },
  ];
}

// Row 2 always has 24 blanks before its border, whatever the widths of the figures.
export function valueBox(savings: Pick<TimeSavings, 'hours' | 'minutes'>): string[] {
  return valueBoxRows([`│ • Time savings: ${savings.hours} hours ${savings.minutes} minutes${' '.repeat(24)}│`]);
}

// The manual checklist: what the migration cannot convert and leaves for the user to finish by hand.

/** What the migration cannot convert and leaves for the user to finish by hand. */
export type ChecklistKind =
  | 'blocker'
  | 'matches'
  | 'navigation'
  | 'loader-data'
  | 'action-data'
  | 'fetcher'
  | 'submit'
  | 'router-form'
  | 'scroll-restoration'
  | 'await'
  | 'data-router'
  | 'route-hook'
  | 'unread-route'
  | 'entry-import'
  | 'route-loader'
  | 'navigation-state'
  | 'location-state'
  | 'router-other'
  | 'dynamic-title'
  | 'app-body-value'
  | 'client-only-providers'
  | 'client-only-part'
  | 'client-only-route'
  | 'inline-script'
  | 'virtual-module'
  | 'url-import'
  | 'raw-import'
  | 'worker-import'
  | 'inline-import'
  | 'import-glob'
  | 'hot-module'
  | 'workspace-range'
  | 'path-range';

export interface ChecklistText {
  /** What was found, short enough for one line of the closing report. */
  what: string;
  /** What the user does about it. */
  todo: string;
}

/** In the order the checklist file lists them: routing first, then the head, then Vite. */
export const CHECKLIST_TEXTS: Record<ChecklistKind, ChecklistText> = {
  blocker: {
    what: 'useBlocker / usePrompt: navigation blocking',
    todo: 'The App Router cannot hold a navigation back. Warn with a beforeunload listener and ask before your own router.push calls.',
  },
  matches: {
    what: 'useMatches: the matched routes',
    todo: 'Use usePathname or useSelectedLayoutSegments from next/navigation, and keep per-route data (breadcrumbs, handles) in the layouts.',
  },
  navigation: {
    what: 'useNavigation: pending navigation state',
    todo: 'Show pending UI with a loading.tsx in the route folder, or wrap router.push in useTransition and read isPending.',
  },
  'loader-data': {
    what: 'useLoaderData: data from a route loader',
    todo: 'Route loaders do not run in Next.js. Fetch the data in the page (a server component, or in an effect on the client) and pass it down as props.',
  },
  'action-data': {
    what: 'useActionData: result of a route action',
    todo: 'Route actions do not run in Next.js. Handle the submit with a Server Action (useFormState) or a Route Handler and keep the result in state.',
  },
  fetcher: {
    what: 'useFetcher: loader or action called without navigating',
    todo: 'Call a Route Handler (src/app/api/.../route.ts) or a Server Action with fetch and keep the result in state.',
  },
  submit: {
    what: 'useSubmit: programmatic form submission to a route action',
    todo: 'Submit to a Server Action or a Route Handler instead.',
  },
  'router-form': {
    what: '<Form> from React Router',
    todo: 'Use a plain <form> with an onSubmit handler, or a Server Action as its action.',
  },
  'scroll-restoration': {
    what: '<ScrollRestoration> from React Router',
    todo: 'Next.js restores the scroll position itself: remove the element.',
  },
  await: {
    what: '<Await> from React Router',
    todo: 'Await the promise in a server component, or render it inside <Suspense> with React.use.',
  },
  'data-router': {
    what: 'Data router outside src/App.tsx (createBrowserRouter / createHashRouter / RouterProvider)',
    todo: 'The migration builds src/app from the routes declared in src/App.tsx or src/router.tsx only. Create a folder with a page.tsx under src/app for each route of this router, then remove it.',
  },
  'route-hook': {
    what: 'useRoutes: routes declared as objects in a hook',
    todo: 'The migration builds src/app from <Routes> elements and data routers only. Create a folder with a page.tsx under src/app for each of these routes, then remove the hook.',
  },
  'unread-route': {
    what: 'A route declaration that could not be read before the app runs (a path or list computed at run time)',
    todo: 'Create the folder and page.tsx under src/app for this route by hand, the way the migration made its siblings.',
  },
  'entry-import': {
    what: 'A module the entry (src/main.tsx) or App.tsx imported only to run it, which Next.js no longer loads',
    todo: 'Import it where it should run: src/app/providers.tsx for code the browser runs at start (i18n set-up, polyfills, error reporting).',
  },
  'route-loader': {
    what: 'Route loader or action',
    todo: 'Move the loader into the page of its route (fetch in a server component) and the action into a Server Action or a Route Handler.',
  },
  'navigation-state': {
    what: 'State passed along with a navigation (navigate(to, { state }) or <Link state>)',
    todo: 'next/navigation carries no state. Put the values in the URL (search parameters) or in a context or store that outlives the page.',
  },
  'location-state': {
    what: 'location.state: state passed along with a navigation',
    todo: 'next/navigation has no location state. Read the values from useSearchParams, or from the context or store they were put in.',
  },
  'router-other': {
    what: 'React Router export without a Next.js counterpart',
    todo: 'No router is mounted after the migration, so these names fail where they run (or no longer resolve once react-router leaves package.json). Replace each with its next/navigation counterpart, or with code of your own.',
  },
  'dynamic-title': {
    what: 'Page title computed at run time (Helmet)',
    todo: 'Static metadata cannot hold it. Export generateMetadata from the page.tsx of the route, or set document.title in an effect.',
  },
  'app-body-value': {
    what: 'Value of a routes component\'s body that no page can read',
    todo: 'A route\'s element used a value (state, a handler) of the component that rendered <Routes>, and that component is no longer rendered. The page reads it from the app-body context (src/app/app-body.tsx), where it is undefined: put the value in the shell of src/app/providers.tsx and hand it down in <AppBody.Provider>, or move it into the page.',
  },
  'client-only-providers': {
    what: 'Providers rendered in the browser only',
    todo: 'A provider reads the browser while it loads or renders, so src/app/providers.tsx loads with { ssr: false } and nothing below it (every page) is in the first HTML. Move the read into an effect (start from a value the server can render too), then import Providers directly in src/app/client-only.tsx.',
  },
  'client-only-part': {
    what: 'Part of the app frame rendered in the browser only',
    todo: 'A component that the providers or a layout render beside the pages (a header, a footer, a banner) reads the browser while it loads or renders, so it loads with { ssr: false } (in src/app/providers.tsx or src/app/client-only.tsx): the pages render on the server, and it appears once the page has loaded. Move the read into an effect, then import it directly there.',
  },
  'client-only-route': {
    what: 'Page rendered in the browser only',
    todo: 'What the page loads reads the browser (window, storage, the time) while it loads or renders, so src/app/client-only.tsx loads it with { ssr: false }. Move the read into an effect or an event handler, then import the component directly there to render the page on the server.',
  },
  'inline-script': {
    what: 'Inline <script> in index.html',
    todo: 'Next.js builds the document itself, so index.html and its scripts are gone. Move the code into a module the app imports, or into a <Script> of next/script in src/app/layout.tsx.',
  },
  'virtual-module': {
    what: 'Import of a Vite virtual module (virtual:…, ~icons/…)',
    todo: 'A Vite plugin provided this module and Next.js runs no Vite plugins. The import now reads a stand-in with the same exports in src/vite-stand-ins/ (for virtual:pwa-register, one that registers the service worker of public/, if any; for an unplugin-icons icon, an empty svg of the same size): check it does what the plugin did, or use the Next.js counterpart of the plugin.',
  },
  'url-import': {
    what: 'Vite ?url import',
    todo: 'Where the file is in the project and named by a relative path, it is copied to public/ and the import reads a module beside it that exports its address: remove the copy or the original. Otherwise, move the file to public/ and refer to it by its path.',
  },
  'raw-import': {
    what: 'Vite ?raw import',
    todo: 'Where the file is in the project and named by a relative path, the import reads a module beside it (`<file>.raw.ts`) that exports its text as it was: edit that module when the file changes. Otherwise, read the file with fs in a server component, or put its text into a module that exports it as a string.',
  },
  'worker-import': {
    what: 'Vite ?worker import',
    todo: "Create the worker with new Worker(new URL('./worker.ts', import.meta.url)).",
  },
  'inline-import': {
    what: 'Vite ?inline import',
    todo: 'Import the file without the suffix, or move it to public/ and refer to it by its path.',
  },
  'import-glob': {
    what: 'import.meta.glob: Vite glob import',
    todo: 'Webpack does not know it. Import the modules one by one, or list them in a module that exports them.',
  },
  'hot-module': {
    what: 'import.meta.hot: Vite hot-update API',
    todo: 'Next.js Fast Refresh needs no code. Remove the block.',
  },
  'workspace-range': {
    what: 'workspace: range outside its workspace',
    todo: 'No install resolves it outside the workspace. Migrate into a folder of the workspace, or replace the range with a published version.',
  },
  'path-range': {
    what: 'file: or link: path that leads elsewhere from the target',
    todo: 'The folder is not copied with the app. Write the path as seen from the target (the run printed it), or replace it with a published version.',
  },
};

export const CHECKLIST_FILE = 'MIGRATION_CHECKLIST.md';

/** One place in the source project that the migration left for the user. */
export interface ChecklistEntry {
  kind: ChecklistKind;
  /** Relative to the source project, with forward slashes. */
  file: string;
  line: number;
  /** The export's name, for a router export listed by name. */
  name?: string;
}

const place = (entry: ChecklistEntry) => `${entry.file}:${entry.line}`;
const named = (entry: ChecklistEntry) => (entry.name === undefined ? '' : ` (${entry.name})`);

/** The checklist file written into the target: one section per kind, one box per place. */
export function checklistMarkdown(entries: readonly ChecklistEntry[]): string {
  const out = [
    '# Migration checklist',
    '',
    'vandrel could not convert what is listed here; each item needs a change by hand before the app works as it did.',
    'Paths and line numbers are those of the original project; its `src/pages` files are now in `src/components`.',
  ];
  for (const kind of Object.keys(CHECKLIST_TEXTS) as ChecklistKind[]) {
    const places = entries.filter((entry) => entry.kind === kind);
    if (places.length === 0) continue;
    out.push('', `## ${CHECKLIST_TEXTS[kind].what}`, '', CHECKLIST_TEXTS[kind].todo, '');
    for (const entry of places) out.push(`- [ ] \`${place(entry)}\`${named(entry)}`);
  }
  return `${out.join('\n')}\n`;
}

/** The closing report's list of the same entries; nothing at all when there are none. */
export function checklistReportLines(entries: readonly ChecklistEntry[]): Line[] {
  if (entries.length === 0) return [];
  return [
    { text: `📋 Left to finish by hand (see ${CHECKLIST_FILE}):`, style: 'yellow' },
    ...entries.map((entry) => ({ text: `  □ ${place(entry)}  ${CHECKLIST_TEXTS[entry.kind].what}${named(entry)}` })),
    { text: '' },
  ];
}

// Fixed texts of the files that stand in for what only Vite provided: typed environment variables,
// virtual modules, and `?raw` / `?url` imports.

/** A declared environment variable: its name after the migration, its type text, and whether it may be absent. */
export interface EnvDeclaration {
  name: string;
  type: string;
  optional: boolean;
}

/** The declaration of `process.env` for the variables the app reads. */
export function envDeclarationModule(variables: readonly EnvDeclaration[]): string {
  return [
    "// The variables the app read from import.meta.env, now read from process.env, typed as the app's",
    '// ImportMetaEnv declared them (or string): process.env alone would type each one string | undefined.',
    'declare namespace NodeJS {',
    '  interface ProcessEnv {',
    ...variables.map(({ name, type, optional }) => `    ${name}${optional ? '?' : ''}: ${type};`),
    '  }',
    '}',
    '',
  ].join('\n');
}

/**
 * registerSW of vite-plugin-pwa: registers the service worker the app ships in public/ (none: nothing
 * to register) once the page has loaded, and returns the function that activates a waiting update.
 */
const registerSwLines = (serviceWorker: string | undefined) => [
  'export interface RegisterSWOptions {',
  '  immediate?: boolean;',
  '  onNeedRefresh?: () => void;',
  '  onOfflineReady?: () => void;',
  '  onRegistered?: (registration: ServiceWorkerRegistration | undefined) => void;',
  '  onRegisteredSW?: (swScriptUrl: string, registration: ServiceWorkerRegistration | undefined) => void;',
  // The plugin's `any`, spelled without the keyword that lint rules refuse.
  '  onRegisterError?: (error: ReturnType<typeof JSON.parse>) => void;',
  '}',
  '',
  `const SERVICE_WORKER: string | undefined = ${serviceWorker === undefined ? 'undefined' : JSON.stringify(serviceWorker)};`,
  '',
  'export function registerSW(options: RegisterSWOptions = {}): (reloadPage?: boolean) => Promise<void> {',
  '  let registered: Promise<ServiceWorkerRegistration | undefined> = Promise.resolve(undefined);',
  "  if (SERVICE_WORKER !== undefined && typeof window !== 'undefined' && 'serviceWorker' in navigator) {",
  '    const url = SERVICE_WORKER;',
  '    registered = new Promise((resolve) => {',
  '      const register = () =>',
  '        navigator.serviceWorker.register(url).then(',
  '          (registration) => {',
  '            if (options.onRegisteredSW) options.onRegisteredSW(url, registration);',
  '            else options.onRegistered?.(registration);',
  '            if (registration.waiting) options.onNeedRefresh?.();',
  '            else if (!navigator.serviceWorker.controller) options.onOfflineReady?.();',
  '            resolve(registration);',
  '          },',
  '          (error) => {',
  '            options.onRegisterError?.(error);',
  '            resolve(undefined);',
  '          },',
  '        );',
  "      if (options.immediate || document.readyState === 'complete') register();",
  "      else window.addEventListener('load', register, { once: true });",
  '    });',
  '  }',
  '  return async (reloadPage = true) => {',
  '    const registration = await registered;',
  "    registration?.waiting?.postMessage({ type: 'SKIP_WAITING' });",
  "    if (reloadPage && registration?.waiting && typeof window !== 'undefined') window.location.reload();",
  '  };',
  '}',
];

// Names from the app enter comments quoted too: a line break in one would end the comment.
const standInHeader = (specifier: string, what: string) => [
  `// Stands in for Vite's ${singleQuoted(specifier)}, which Next.js cannot build: ${what}`,
  '// Listed in MIGRATION_CHECKLIST.md: check it does what the plugin did, or replace it.',
  '',
];

/** The stand-in of `virtual:pwa-register`. */
export function pwaRegisterModule(serviceWorker: string | undefined): string {
  const what = serviceWorker === undefined ? 'the app ships no service worker in public/, so nothing registers.' : `it registers ${serviceWorker}.`;
  return [...standInHeader('virtual:pwa-register', what), ...registerSwLines(serviceWorker), ''].join('\n');
}

/** The stand-in of `virtual:pwa-register/react`: the hook over the same registration. */
export function pwaRegisterReactModule(serviceWorker: string | undefined): string {
  const what = serviceWorker === undefined ? 'the app ships no service worker in public/, so nothing registers.' : `it registers ${serviceWorker}.`;
  return [
    ...standInHeader('virtual:pwa-register/react', what),
    "import { useEffect, useState, type Dispatch, type SetStateAction } from 'react';",
    '',
    ...registerSwLines(serviceWorker),
    '',
    'export function useRegisterSW(options: RegisterSWOptions = {}): {',
    '  needRefresh: [boolean, Dispatch<SetStateAction<boolean>>];',
    '  offlineReady: [boolean, Dispatch<SetStateAction<boolean>>];',
    '  updateServiceWorker: (reloadPage?: boolean) => Promise<void>;',
    '} {',
    '  const needRefresh = useState(false);',
    '  const offlineReady = useState(false);',
    '  const [update, setUpdate] = useState<(reloadPage?: boolean) => Promise<void>>(() => async () => {});',
    '  useEffect(() => {',
    '    const updateServiceWorker = registerSW({',
    '      ...options,',
    '      onNeedRefresh: () => {',
    '        needRefresh[1](true);',
    '        options.onNeedRefresh?.();',
    '      },',
    '      onOfflineReady: () => {',
    '        offlineReady[1](true);',
    '        options.onOfflineReady?.();',
    '      },',
    '    });',
    '    setUpdate(() => updateServiceWorker);',
    '    // Registered once, as the plugin does.',
    '    // eslint-disable-next-line react-hooks/exhaustive-deps',
    '  }, []);',
    '  return { needRefresh, offlineReady, updateServiceWorker: update };',
    '}',
    '',
  ].join('\n');
}

/** The stand-in of `virtual:pwa-info`: no web manifest link is injected by Next.js. */
export const PWA_INFO_MODULE = [
  ...standInHeader('virtual:pwa-info', 'Next.js injects no manifest link of the plugin, so there is no information.'),
  'export const pwaInfo: { webManifest: { href: string; useCredentials: boolean; linkTag: string } } | undefined = undefined;',
  '',
].join('\n');

/** A virtual module the migration does not know: each name the app imports is there, and empty. */
export function unknownVirtualModule(specifier: string, names: readonly string[], hasDefault: boolean): string {
  return [
    ...standInHeader(specifier, 'a Vite plugin generated it; each name the app imports is here, without a value.'),
    ...names.map((name) => `export const ${name}: any = undefined;`),
    ...(hasDefault ? ['const standIn: any = undefined;', 'export default standIn;'] : []),
    ...(names.length === 0 && !hasDefault ? ['export {};'] : []),
    '',
  ].join('\n');
}

/**
 * What an unplugin-icons import gave: a component drawing the icon. The stand-in keeps the icon's
 * size and props, so the layout holds, but draws nothing.
 */
export function iconModule(specifier: string): string {
  return [
    ...standInHeader(specifier, 'unplugin-icons compiled the icon into this component; the stand-in keeps its size and draws nothing.'),
    "import type { SVGProps } from 'react';",
    '',
    'export default function Icon(props: SVGProps<SVGSVGElement>) {',
    '  return <svg width="1.2em" height="1.2em" viewBox="0 0 24 24" aria-hidden="true" {...props} />;',
    '}',
    '',
  ].join('\n');
}

/** What a `?raw` import gave: the file's text, as it was when the app was migrated. */
export function rawTextModule(file: string, text: string): string {
  return [`// The text of ${singleQuoted(file)}, which Vite's ?raw import read: edit it here when the file changes.`, `export default ${singleQuoted(text)};`, ''].join('\n');
}

/** What a `?url` import gave: the file's address (`url`, encoded), now a copy in public/ (`copy`). */
export function publicUrlModule(file: string, copy: string, url: string): string {
  return [
    `// The address of ${singleQuoted(file)}, which Vite's ?url import gave: the file is copied to ${singleQuoted(copy)}.`,
    `export default (process.env.NEXT_PUBLIC_BASE_PATH ?? '') + ${singleQuoted(url)};`,
    '',
  ].join('\n');
}

/** What the step prints for each file it writes. */
export const STAND_IN_HEADING = '\n🧩 Standing in for what only Vite provided...';
export const envDeclarationAdded = (file: string, count: number) =>
  `  📦 Added ${file} (the types of ${count} NEXT_PUBLIC_ variable${count === 1 ? '' : 's'} the app reads)`;
export const standInAdded = (file: string, specifier: string) => `  📦 Added ${file} (stands in for ${specifier})`;
export const publicCopyAdded = (file: string, copy: string) => `  📦 Copied ${file} to ${copy} (for its ?url import)`;

// What the route, page, layout and transform passes report as they go.
export const ROUTES_FOUND = (count: number) => `📊 Enhanced analysis found ${count} routes`;
export function routeFoundLine(route: { path: string; component: string; isRedirect?: boolean; redirectTo?: string; hasLayout?: boolean }): string {
  const redirect = route.isRedirect ? ` (redirect to ${route.redirectTo})` : '';
  const layout = route.hasLayout ? ' (with layout)' : '';
  return `  📄 ${route.path} → ${route.component}${redirect}${layout}`;
}
export const PROVIDERS_FOUND = (count: number) => `🔧 Found ${count} context providers:`;
export const providerFoundLine = (provider: { name: string; source: string }) => `  📦 ${provider.name} from ${provider.source}`;
export const TRANSFORMING = (file: string) => `Transforming ${file}...`;
export const TRANSFORM_FAILED = (file: string) => `❌ Error transforming ${file}:`;
export const NO_SOURCE_PACKAGE_JSON = (file: string) => `❌ Package.json not found at source: ${file}`;
export const HEAD_ASSET_COPIED = (file: string, copy: string) => `  📦 Copied ${file} to ${copy} (named in index.html's head)`;
