import { PACKAGE_METADATA } from '../kernel/metadata.js';
import type { Line } from '../kernel/styled-line.js';
import type { TimeSavings } from './analysis.js';
import type { NextMajor } from './next-major.js';
import type { MigrationStats } from './stats.js';


const DONE_FOR_YOU_URL = `${PACKAGE_METADATA.homepage}/done-for-you`;
const NEXTJS_DOCS_URL = 'https://nextjs.org';

// Handler and run openings.
export const ENHANCED_RUN_LINE = '🚀 Using enhanced migration with improved pattern detection';
export const LEGACY_RUN_LINE = '⚠️  Using legacy migration mode';
export const DRY_RUN_START = '\n🔍 ENHANCED DRY RUN: Analyzing changes...';
export const REAL_RUN_START = '\n🚀 Starting enhanced migration...';

export const FEATURE_NOTICE: Line[] = [
  { text: '\n⚡ Enhanced Migration Notice:', style: 'cyan' },
  { text: 'This enhanced migration includes:' },
  { text: '• Improved React Router to Next.js navigation conversion' },
  { text: '• Better "use client" directive detection' },
  { text: '• Enhanced dynamic route handling' },
  { text: '• Smarter URLSearchParams transformation' },
  { text: '• Better error boundaries and loading states' },
  { text: '• CSS combination (App.css + index.css → globals.css)' },
  { text: '• SEO utilities migration with Next.js metadata guidance' },
  { text: '• Enhanced context provider detection and setup' },
  { text: '• SSR-safe browser API usage' },
  { text: '• Comprehensive edge case handling' },
  { text: '' },
  { text: '🔍 Pre-flight analysis...', style: 'cyan' },
];

export const IMPORTANT_NOTICE: Line[] = [
  { text: '\n⚠️  Important Notice:', style: 'yellow' },
  { text: 'This migration tool automates most of the conversion, but may require some manual tweaks:', style: 'gray' },
  { text: '• Adding "use client" directives to some components', style: 'gray' },
  { text: '• Some Next.js and React knowledge may be helpful', style: 'gray' },
  { text: '\n💡 Alternative: Done-for-you service', style: 'cyan' },
  { text: "If you don't have Next.js experience, consider our done-for-you migration service", style: 'gray' },
  { text: 'where our developers handle the entire migration for you.', style: 'gray' },
  { text: `Learn more: ${DONE_FOR_YOU_URL}`, style: 'blue' },
  { text: '' },
];

export const CONFIRM_QUESTION = '\n🚀 Ready to proceed with enhanced migration?\n\nDo you want to continue?';
export const TARGET_NOT_EMPTY = (target: string) =>
  `Target directory ${target} already exists and is not empty (pass --force to replace it)`;
export const NOTHING_WRITTEN = (target: string) => `   Nothing was written: ${target} was left as it was.`;
export const NO_APP_PROBLEM = 'src/App.tsx: not found, so no route was migrated';
export const NO_ROUTES_PROBLEM = 'src/App.tsx: no routes found, so no route was migrated';
export const NO_ROUTER_PROBLEM = (entry: string) => `${entry}: no router found below what it renders, so no route was migrated`;
export const DISCOVERED_ROUTES_NOTE = (entry: string, files: readonly string[]) =>
  `🧭 Routes found from ${entry}: ${files.join(', ')}`;
export const VITE_ALIASES_NOTE = (aliases: readonly string[]) =>
  `🔗 Aliases only vite.config declared, now in tsconfig.json paths: ${aliases.join(', ')}`;
export const ROOT_APP_FOLDER_NOTE =
  '📂 src/app holds the app\'s own files, so the Next.js pages go in a root app/ folder (Next.js then leaves src/app alone)';
export const HASH_URLS_NOTE =
  '⚠️  The app used hash URLs (/#/about); its pages now live at plain paths (/about). Update links and bookmarks that include "#/".';
export const SWITCH_REFUSAL = (at: string) =>
  `${at}: <Switch> is React Router 5, which vandrel does not migrate; move the app to React Router 6 (<Routes>) first`;
export const PROBLEMS_HEADING = (target: string) =>
  `❌ Migration incomplete: ${target} holds the project, but these files need a hand:`;
export const PROBLEMS_HEADING_DRY_RUN = '❌ The migration would be incomplete: these files need a hand:';
export const problemLine = (problem: string) => `   • ${problem}`;
export const TARGET_NOT_A_FOLDER = (target: string) => `Target ${target} exists and is not a directory`;
export const TARGET_NAME_TOO_LONG = (target: string, name: string) =>
  `Target ${target} cannot be made: its name ${name.slice(0, 40)}… is longer than the ${NAME_MAX} bytes a file name may have`;
export const TARGET_UNDER_A_FILE = (target: string, file: string) => `Target ${target} cannot be made: ${file} is a file, not a directory`;
export const TARGET_LINK_LEADS_NOWHERE = (target: string) => `Target ${target} is a link that leads nowhere`;
export const TARGET_PARENT_NOT_WRITABLE = (target: string, folder: string) =>
  `Target ${target} cannot be made: ${folder} is not writable`;
export const TARGET_BUSY = (target: string, pid: number) =>
  `Another vandrel run (process ${pid}) is writing ${target}; wait for it to end or choose another target`;
export const TARGET_FILLED_DURING_RUN = (target: string) =>
  `Target directory ${target} was filled by something else while the run worked, and was left as it was (pass --force to replace it)`;
export const TARGET_REPLACED_DURING_RUN = (target: string) =>
  `Target directory ${target} was replaced or changed by something else while the run worked, and was left as it was`;
export const STALE_STAGING_REMOVED = (folder: string) => `🧹 Removed ${folder}, left behind by a run that was killed`;
/** The longest file name (one path component, in bytes) the usual file systems take. */
export const NAME_MAX = 255;
export const NAME_TOO_LONG = (entry: string, name: string) =>
  `${entry}: the name ${name.slice(0, 40)}… is longer than the ${NAME_MAX} bytes a file name may have`;
export const NO_ANSWER_FAILURE = 'no answer to the confirmation question (use --yes to skip it)';

// Step headings.
export const ROUTE_ANALYSIS_HEADING = '\n🔍 Enhanced route structure analysis...';
export const COPY_HEADING = '\n📁 Enhanced file analysis and copying...';
export const VITE_CLEANUP_HEADING = '\n🗑️ Enhanced Vite cleanup...';
export const PACKAGE_JSON_HEADING = '\n📦 Enhanced package.json updates...';
export const PACKAGE_JSON_COPIED = '✅ Copied package.json from source';
export const RESTRUCTURE_HEADING = '\n📂 Enhanced directory restructuring...';
export const PAGES_HEADING = '\n📄 Enhanced page migration to app router...';
export const LAYOUT_HEADING = '\n📝 Enhanced layout and context provider setup...';
export const TRANSFORM_HEADING = '\n🔄 Enhanced component transformations...';
export const NEXT_CONFIG_HEADING = '\n⚙️ Creating enhanced Next.js configuration...';
export const NEXT_CONFIG_ESM_NOTE = '📝 Writing next.config.mjs as an ES module due to original "type": "module"';
export const LOCKFILE_KEPT_NOTE = (file: string) =>
  `📝 ${file} kept: the next install keeps the versions it pins for the packages the migration left as they were, and resolves the rest anew`;
export const ENV_RENAMED_NOTE = (file: string) => `📝 ${file}: VITE_ variables renamed to NEXT_PUBLIC_`;
export const NOT_COPIED_UNREADABLE = (entry: string) => `⚠️  ${entry} not copied: it cannot be read (or is a link that leads nowhere)`;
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
export const NOT_A_REGULAR_FILE = (file: string) =>
  `${file} is not a regular file (a FIFO, a socket or a device): the run reads it by name; put the file itself there`;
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
/** Why a range of the app's own had to change; every other range stays as the app wrote it. */
export const RAISE_REASONS = {
  next: (major: NextMajor) => `the app moves to Next.js ${major}`,
  react: (major: NextMajor) => `Next.js ${major} needs React 18.2 or later`,
  reactTypes: 'the typings follow the React the app moves to',
  eslint: (major: NextMajor, eslintMajors: readonly number[]) =>
    `eslint-config-next ${major} takes ESLint ${eslintMajors.join(' or ')}`,
  typescript: 'Next.js warns below TypeScript 5.1',
  tailwind: (major: 3 | 4) => `the stylesheets are written for Tailwind CSS ${major}`,
  react19Peer: 'its older majors refuse React 19 as a peer',
  eslint9Peer: 'its older majors refuse ESLint 9 as a peer',
};
export const TSCONFIG_HEADING = '\n📝 Creating TypeScript configuration...';
export const SUPABASE_NOTE = '📁 Detected Supabase folder - excluding from TypeScript compilation';
export const SUPABASE_DETAILS = 'Supabase folder excluded from TypeScript compilation';
export const FINAL_CLEANUP_HEADING = '\n🧹 Enhanced final cleanup...';
export const DRY_RUN_DONE = '\n✅ Enhanced simulation completed successfully!';
export const INSTALL_TEXTS = {
  heading: { text: '\n📦 Installing dependencies...', style: 'cyan' },
  done: { text: '✅ Dependencies installed successfully!', style: 'green' },
  failed: { text: '❌ Failed to install dependencies:', style: 'red' },
} as const;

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
export function nextConfigLines(esModule: boolean, major: NextMajor): string[] {
  return [
    ...NEXT_CONFIG_TYPESCRIPT,
    ...(major >= 16 ? [] : NEXT_15_CONFIG_ESLINT),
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

export const eslintPluginImport = (name: string) => `import ${name} from '@next/eslint-plugin-next';`;
export const eslintPluginRequire = (name: string) => `const ${name} = require('@next/eslint-plugin-next');`;

/** The export of an app's own config (an array or one object) followed by Next's rules and ignores. */
export function eslintConfigWithNext(appConfig: string, plugin: string, esModule: boolean): string[] {
  return [
    '// Next.js rules, added when the app moved to Next.js.',
    `${esModule ? 'export default' : 'module.exports ='} [`,
    `  ...[${appConfig}].flat(),`,
    `  { ...${plugin}.configs['core-web-vitals'], files: ['**/*.{js,jsx,mjs,cjs,ts,tsx,mts,cts}'] },`,
    `  { ignores: ${NEXT_LINT_IGNORES} },`,
    '];',
  ];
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

/** The generated tsconfig.json; `exclude` is filled per project. */
export function tsconfigRecord(exclude: string[]) {
  return {
    compilerOptions: {
      lib: ['dom', 'dom.iterable', 'es2015'],
      allowJs: true,
      skipLibCheck: true,
      strict: false,
      noEmit: true,
      incremental: true,
      esModuleInterop: true,
      module: 'esnext',
      moduleResolution: 'bundler',
      resolveJsonModule: true,
      isolatedModules: true,
      jsx: 'preserve',
      plugins: [{ name: 'next' }],
      baseUrl: '.',
      paths: { '@/*': ['./src/*'] },
    },
    include: ['next-env.d.ts', '**/*.ts', '**/*.tsx', '.next/types/**/*.ts'],
    exclude,
  };
}

// Pre-flight report.
/** The figures of the pre-flight report, as measured from the source project. */
export interface AnalysisFigures {
  routes: number;
  contexts: number;
  cssFiles: number;
  seo: boolean;
  hooks: number;
  components: number;
  minutes: number;
  level: string;
}

export function analysisReportLines({ routes, contexts, cssFiles, seo, hooks, components, minutes, level }: AnalysisFigures): Line[] {
  return [
    { text: '📊 Analysis Results:', style: 'blue' },
    { text: `  🛣️  Routes detected: ${routes}` },
    { text: `  🔧 Context providers: ${contexts}` },
    { text: `  🎨 CSS files to combine: ${cssFiles}` },
    { text: `  📄 SEO utilities found: ${seo ? 'Yes' : 'No'}` },
    { text: `  🪝 Custom hooks: ${hooks}` },
    { text: `  📦 Components to transform: ${components}` },
    { text: '' },
    { text: `⏱️  Estimated migration time: ${minutes} minutes`, style: 'yellow' },
    { text: `💡 Complexity level: ${level}`, style: 'yellow' },
    { text: '' },
  ];
}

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

// Closing report of a real run.
export function statisticsLines(stats: MigrationStats): Line[] {
  return [
    { text: '📊 Migration Statistics:', style: 'cyan' },
    { text: `  📁 Files processed: ${stats.filesProcessed}` },
    { text: `  📄 Components transformed: ${stats.componentsTransformed}` },
    { text: `  🛣️  Routes migrated: ${stats.routesMigrated}` },
    { text: `  🔧 Context providers configured: ${stats.providersSetup}` },
    { text: `  🎨 CSS files combined: ${stats.cssFilesCombined}` },
    { text: `  ⚡ "use client" directives added: ${stats.clientDirectives}` },
    { text: `  🔄 SEO utilities migrated: ${stats.seoMigrated ? 'Yes' : 'No'}` },
    { text: '' },
  ];
}

export const MIGRATION_DONE: Line[] = [
  { text: '\n🎉 Enhanced Migration Completed Successfully!', style: 'green' },
  { text: '' },
];

export const FEATURES_READY: Line[] = [
  { text: '🚀 Next.js Features Ready:', style: 'blue' },
  { text: '  ✅ App Router file-based routing' },
  { text: '  ✅ Server and Client Components properly separated' },
  { text: '  ✅ Context providers configured in layout' },
  { text: '  ✅ CSS properly consolidated' },
  { text: '  ✅ SSR-safe browser API usage' },
  { text: '  ✅ Production-ready error boundaries' },
  { text: '' },
];

export const NEXT_STEPS_HEADING: Line = { text: '🔗 Next Steps:', style: 'yellow' };

const BOX_TOP = '┌─────────────────────────────────────────────────────────────┐';
const BOX_BOTTOM = '└─────────────────────────────────────────────────────────────┘';

const NEXT_STEPS_HEAD = [
  BOX_TOP,
  '│ 1. Install dependencies:                                   │',
];
const NEXT_STEPS_MIDDLE = [
  '│    npm install                                              │',
  '│                                                             │',
  '│ 2. Start development server:                               │',
  '│    npm run dev                                              │',
  '│                                                             │',
  '│ 3. Review auto-generated files:                            │',
  '│    • app/layout.tsx (context providers)                    │',
  '│    • app/globals.css (combined CSS)                        │',
];
const NEXT_STEPS_SEO_ROW = '│    • Check SEO comments for Next.js metadata migration     │';
const NEXT_STEPS_TAIL = [
  '│                                                             │',
  '│ 4. Test key functionality:                                 │',
  '│    • Navigation between pages                              │',
  '│    • Context provider functionality                        │',
  '│    • Browser API dependent features                        │',
  BOX_BOTTOM,
];

// Row 3 names the target folder, padded to 48 characters; a longer name pushes its border out.
// Characters, not UTF-16 units: padEnd would give a name with an emoji one blank too few.
export function nextStepsBox(targetName: string, seoMigrated: boolean): string[] {
  const padding = ' '.repeat(Math.max(0, 48 - [...targetName].length));
  return [
    ...NEXT_STEPS_HEAD,
    `│    cd ${targetName}${padding}│`,
    ...NEXT_STEPS_MIDDLE,
    ...(seoMigrated ? [NEXT_STEPS_SEO_ROW] : []),
    ...NEXT_STEPS_TAIL,
  ];
}

export const PERFORMANCE_TIPS: Line[] = [
  { text: '⚡ Performance Optimization Tips:', style: 'magenta' },
  { text: '  🎯 Consider using dynamic imports for large components' },
  { text: '  🖼️  Add next/image for optimized image loading' },
  { text: '  📦 Review bundle size with npm run build' },
  { text: '  🔍 Use Next.js built-in SEO components' },
  { text: '  💾 Consider implementing Next.js caching strategies' },
  { text: '' },
];

export const HELPFUL_RESOURCES: Line[] = [
  { text: '📚 Helpful Resources:', style: 'green' },
  { text: `  📖 Next.js App Router: ${NEXTJS_DOCS_URL}/docs/app` },
  { text: `  🎨 CSS Modules: ${NEXTJS_DOCS_URL}/docs/app/building-your-application/styling` },
  { text: `  🔍 SEO in Next.js: ${NEXTJS_DOCS_URL}/docs/app/building-your-application/optimizing/metadata` },
  { text: `  ⚡ Performance: ${NEXTJS_DOCS_URL}/docs/app/building-your-application/optimizing` },
  { text: '' },
];

export const QUALITY_CHECKLIST: Line[] = [
  { text: '✅ Quality Assurance Checklist:', style: 'cyan' },
  { text: '  □ npm run build completes without errors' },
  { text: '  □ npm run dev starts successfully' },
  { text: '  □ All routes are accessible' },
  { text: '  □ Context providers work correctly' },
  { text: '  □ No hydration mismatches in console' },
  { text: '  □ Browser APIs work in client components' },
  { text: '  □ CSS styles are properly applied' },
  { text: '  □ No duplicate "use client" directives' },
  { text: '' },
];

export const VALUE_HEADING: Line = { text: '💰 Enhanced Migration Value:', style: 'green' };

const VALUE_BOX_TAIL = [
  '│                                                             │',
  '│ Enhanced Features vs Basic Migration:                      │',
  '│ • Advanced router pattern detection                        │',
  '│ • Automatic CSS consolidation                              │',
  '│ • Context provider auto-configuration                      │',
  '│ • SSR-safe browser API conversion                          │',
  '│ • Production-ready error handling                          │',
  BOX_BOTTOM,
];

/** The value box of either run: its own figure rows between the shared top and the shared feature rows. */
export function valueBoxRows(figureRows: readonly string[]): string[] {
  return [BOX_TOP, ...figureRows, ...VALUE_BOX_TAIL];
}

// Row 2 always has 24 blanks before its border, whatever the widths of the figures.
export function valueBox(savings: Pick<TimeSavings, 'hours' | 'minutes'>): string[] {
  return valueBoxRows([`│ • Time savings: ${savings.hours} hours ${savings.minutes} minutes${' '.repeat(24)}│`]);
}
