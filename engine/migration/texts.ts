import { PACKAGE_METADATA } from '../kernel/metadata.js';
import type { Line } from '../kernel/styled-line.js';
import type { NextMajor } from './next-major.js';
import type { PackageManager } from './package-manager.js';
import type { MigrationStats } from './stats.js';

// The texts both runs print; each run's own live in its folder (enhanced/texts.ts, legacy/texts.ts).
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
export const RESTRUCTURE_HEADING = '\n📂 Enhanced directory restructuring...';
export const PAGES_HEADING = '\n📄 Enhanced page migration to app router...';
export const TRANSFORM_HEADING = '\n🔄 Enhanced component transformations...';
export const NOT_A_REGULAR_FILE = (file: string) =>
  `${file} is not a regular file (a FIFO, a socket or a device): the run reads it by name; put the file itself there`;
/** Why a range of the app's own had to change; every other range stays as the app wrote it. */
export const RAISE_REASONS = {
  next: (major: NextMajor) => `the app moves to Next.js ${major}`,
  react: (major: NextMajor) => `Next.js ${major} needs React 18.2 or later`,
  reactTypes: 'the typings follow the React the app moves to',
  eslint: (major: NextMajor, eslintMajors: readonly number[]) =>
    `eslint-config-next ${major} takes ESLint ${eslintMajors.join(' or ')}`,
  typescript: 'Next.js warns below TypeScript 5.1',
  typescriptApi: "TypeScript 7 has no JavaScript API, which next build and eslint-config-next load: they get TypeScript 6's, and the app's TypeScript 7 stays as @typescript/native, whose tsc the scripts run",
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
  failed: 'Failed to install dependencies',
} as const;
// The package manager that installs the migrated app.
const CHOSEN_BY = {
  option: () => 'chosen with --package-manager',
  field: () => 'the packageManager field of package.json',
  lock: (locks: readonly string[]) => locks.join(', '),
  default: () => 'no lock file or packageManager field',
} as const;
export const PACKAGE_MANAGER_REASON = (by: keyof typeof CHOSEN_BY, locks: readonly string[]) => CHOSEN_BY[by](locks);
export const OF_WORKSPACE = (reason: string, root: string) => `${reason} of the workspace at ${root}`;
export const PACKAGE_MANAGER_CHOSEN = (manager: string, reason: string) => `📦 Package manager: ${manager} (${reason})`;
export const LOCKS_DISAGREE = (locks: readonly string[], manager: string) =>
  `⚠️  Lock files of more than one package manager (${locks.join(', ')}): ${manager} installs the migrated app; choose another with --package-manager`;
export const OTHER_LOCK_LEFT_OUT = (lock: string, manager: string) =>
  `📝 ${lock} left out: ${manager} installs the migrated app and keeps a lock file of its own`;
export const MANAGER_FIELD_DROPPED = (field: string, manager: string) =>
  `📝 "packageManager": ${JSON.stringify(field)} left out of package.json: ${manager} installs the migrated app, and a field naming another tool makes it refuse`;
export const WORKSPACE_RANGE_OUTSIDE = (name: string, range: string, patterns: readonly string[] | undefined) =>
  `⚠️  ${name} ${JSON.stringify(range)}: no install resolves it outside ${patterns === undefined ? 'a workspace' : `the workspace (${patterns.join(', ')})`}: migrate into a folder of the workspace, or replace the range with a published version`;
export const PATH_RANGE_ELSEWHERE = (name: string, range: string, fromTarget: string) =>
  `⚠️  ${name} ${JSON.stringify(range)}: the path leads elsewhere from the target: write it as ${JSON.stringify(fromTarget)}, or replace it with a published version`;
export const TRANSPILE_PACKAGES_NOTE = (names: readonly string[]) =>
  `📝 transpilePackages in next.config: ${names.join(', ')} (workspace packages whose entry points are TypeScript or JSX sources)`;
export const INSTALL_COMMAND_FAILED = (commandLine: string, reason: string) => `Command failed: ${commandLine} (${reason})`;
export const TOOL_NOT_FOUND = (command: string) => `${command} was not found on the search path`;
export const INSTALL_TOOL_MISSING_HINTS = (manager: string): Line[] => [
  { text: `💡 The migrated app is in place: install ${manager} and run "${manager} install" in it,`, style: 'yellow' },
  { text: '   or choose another tool with --package-manager <npm|pnpm|yarn|bun>.', style: 'yellow' },
];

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
/** In place of the success line where the run ends with status 1: a problem listed at its end. */
export const MIGRATION_ENDS_WITH_PROBLEMS: Line[] = [
  { text: '\n⚠️  Migration finished with problems, listed at the end', style: 'yellow' },
  { text: '' },
];
/** In place of the success line where an install follows, which may still fail; the line comes after it. */
export const MIGRATION_WRITTEN_INSTALL_NEXT: Line[] = [
  { text: '\n📦 Migration written; its dependencies are installed next', style: 'green' },
  { text: '' },
];
export const DRY_RUN_ENDS_WITH_PROBLEMS = '\n⚠️  Simulation finished with problems, listed at the end';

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
  '│                                                             │',
  '│ 2. Start development server:                               │',
];
const NEXT_STEPS_REVIEW = [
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

/** What each package manager's user types to install and to start the development server. */
export const PACKAGE_MANAGER_COMMANDS: Record<PackageManager, { install: string; dev: string }> = {
  npm: { install: 'npm install', dev: 'npm run dev' },
  pnpm: { install: 'pnpm install', dev: 'pnpm dev' },
  yarn: { install: 'yarn install', dev: 'yarn dev' },
  bun: { install: 'bun install', dev: 'bun run dev' },
};

// Characters, not UTF-16 units: padEnd would give a name with an emoji one blank too few.
const padded = (text: string, width: number) => text + ' '.repeat(Math.max(0, width - [...text].length));

/**
 * Row 3 changes into the target folder (`cdTarget`, as the shell takes it), padded to 48 characters; the
 * commands are padded to 57. A longer text pushes its border out.
 */
export function nextStepsBox(cdTarget: string, seoMigrated: boolean, manager: PackageManager = 'npm'): string[] {
  const commands = PACKAGE_MANAGER_COMMANDS[manager];
  return [
    ...NEXT_STEPS_HEAD,
    `│    cd ${padded(cdTarget, 48)}│`,
    `│    ${padded(commands.install, 57)}│`,
    ...NEXT_STEPS_MIDDLE,
    `│    ${padded(commands.dev, 57)}│`,
    ...NEXT_STEPS_REVIEW,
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

/** Why a React Router framework-mode project is refused, and what to do instead; `sign` names what gave it away. */
export const frameworkModeRefusal = (sign: string) =>
  `This is a React Router framework mode project (${sign}), which vandrel does not migrate: it converts ` +
  'single-page apps whose routes are declared with <Routes> in src/App.tsx. Move the route modules of app/ ' +
  'to src/app by hand, following the Next.js migration guides, or turn the project into such a single-page app first.';

// The dry run's record: each change as it would be made, then the summary.
export const WOULD_CREATE = '➕ Would create:';
export const WOULD_MODIFY = '🔄 Would modify:';
export const WOULD_DELETE = '🗑️  Would delete:';
export const WOULD_MOVE = '📦 Would move:';
export const movedPath = (from: string, to: string) => `${from} → ${to}`;
export const DRY_RUN_SUMMARY = '\n📋 Dry Run Summary:';
export const FILE_OPERATIONS_HEADING = '\nFile Operations:';
export const filesToCreate = (count: number) => `➕ Files to create: ${count}`;
export const filesToModify = (count: number) => `🔄 Files to modify: ${count}`;
export const filesToDelete = (count: number) => `🗑️  Files to delete: ${count}`;
export const filesToMove = (count: number) => `📦 Files to move: ${count}`;
export const DEPENDENCIES_HEADING = '\nDependencies:';
export const TO_BE_ADDED = 'To be added:';
export const TO_BE_REMOVED = 'To be removed:';
export const addedDependency = (name: string, type: string) => `  + ${name} (${type})`;
export const removedDependency = (name: string, type: string) => `  - ${name} (${type})`;
export const TRANSFORMATIONS_HEADING = '\nCode Transformations:';
export const transformationLine = (file: string, type: string) => `🔄 ${file}: ${type}`;
export const ROUTES_HEADING = '\nRoutes to be created:';
export const routeLine = (route: string) => `📄 ${route}`;
export const NO_CHANGES = '\n⚠️  No changes would be made to your project.';
export const PROCEED_HINT = '\n💡 To proceed with these changes, run the command without --dry-run';
