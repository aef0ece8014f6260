// The legacy run's own fixed texts and tables; what it shares with the enhanced run lives in texts.ts.
import { singleQuoted } from '../../app-router/lib/single-quoted.js';
import type { ProviderInfo } from '../../app-router/index.js';
import type { Line } from '../../kernel/styled-line.js';
import { IMPORTANT_NOTICE, valueBoxRows } from '../texts.js';

/** The important notice without its closing empty line: the legacy run asks straight after it. */
export const LEGACY_IMPORTANT_NOTICE: Line[] = IMPORTANT_NOTICE.slice(0, -1);

// Step headings and messages.
export const DRY_RUN_START = '\n🔍 DRY RUN: Analyzing changes...';
export const REAL_RUN_START = '\n🚀 Starting migration...';
export const ROUTE_ANALYSIS_HEADING = '\n🔍 Analyzing route structure...';
export const COPY_HEADING = '\n📁 Analyzing project files...';
export const VITE_CLEANUP_HEADING = '\n🗑️ Cleaning up Vite-specific files...';
export const VITE_CONFIG_HEADING = '\n🗑️ Removing additional Vite configuration...';
export const PACKAGE_JSON_HEADING = '\n📦 Updating package.json...';
export const RESTRUCTURE_HEADING = '\n📂 Restructuring project directories...';
export const PAGES_HEADING = '\n📄 Moving and transforming pages...';
export const NO_PAGES_WARNING = '⚠️ No src/pages directory found - skipping page migration';
export const ROUTES_HEADING = '\n🛣️ Generating App Router routes...';
export const CORE_FILES_HEADING = '\n📝 Creating Next.js core files...';
export const FOUND_LAYOUT = 'Found existing Layout component, using it as root layout...';
export const LAYOUT_DETAILS = 'Layout transformations applied';
export const LAYOUT_FAILED = '❌ Layout transformation failed:';
export const CHECKING_PROVIDERS = 'Checking App.tsx for context providers...';
export const TRANSFORM_HEADING = '\n🔄 Transforming components...';
export const FINAL_CLEANUP_HEADING = '\n🧹 Final cleanup of any remaining Vite files...';
export const DRY_RUN_DONE = '\n✅ Simulation completed successfully!';
export const INSTALL_TEXTS = {
  heading: { text: '\n🔄 Installing dependencies...' },
  done: { text: 'Dependencies installed successfully!' },
  failed: 'Error installing dependencies',
} as const;

export const convertingPage = (base: string) => `Converting ${base} to app router...`;
export const pagesProcessed = (count: number) => `✅ Processed ${count} page component(s) from src/pages`;
export const transformingFile = (file: string) => `Transforming ${file}...`;
export const routerFailed = (file: string) => `❌ Router code transformation failed for ${file}:`;
export const manualReviewEntry = (file: string, message: string) => `Router transformation in ${file}: ${message}`;
export const keptPackage = (name: string) => `📦 Keeping ${name} in package.json: the sources still import it`;

// Tables.
/** File names that belong to the Vite entry and configuration; the copy leaves them out at any depth. */
export const VITE_FILE_NAMES = ['main.tsx', 'vite-env.d.ts', 'App.tsx', 'App.css', 'vite.config.js', 'vite.config.ts'];
export const VITE_CLEANUP_LIST = ['src/main.tsx', 'src/App.tsx', 'src/vite-env.d.ts', 'vite-env.d.ts', 'src/App.css'];
export const VITE_CONFIG_FILES = ['vite.config.js', 'vite.config.ts'];
export const FINAL_CLEANUP_PATTERNS = ['**/main.tsx', '**/vite-env.d.ts', '**/App.tsx', '**/App.css'];

/** React 18.2 is the lowest both Next lines accept; `next` itself takes the chosen line's range. */
export const DEPENDENCIES_TO_ADD: ReadonlyArray<[string, string]> = [
  ['react', '^18.2.0'],
  ['react-dom', '^18.2.0'],
];
export const PACKAGES_TO_REMOVE = [
  '@vitejs/plugin-react',
  '@vitejs/plugin-react-swc',
  'vite',
  '@tanstack/react-query',
  'react-router-dom',
  'lovable-tagger',
  'react-helmet',
];
/** `lint` is the chosen line's own (plain `eslint` from Next 16 on). */
export const SCRIPTS: Record<string, string> = {
  dev: 'next dev',
  build: 'next build',
  start: 'next start',
};
export const FOLDERS_MOVED_UNDER_SRC = ['components', 'hooks', 'contexts', 'integrations', 'lib', 'pages'];
export const UI_PROVIDERS = ['TooltipProvider', 'Toaster', 'QueryClientProvider'];

// Generated files, line by line.
export const POSTCSS_CONFIG_LINES = [
  'module.exports = {',
  '      plugins: {',
  '        tailwindcss: {},',
  '        autoprefixer: {},',
  '      }',
  '  }',
];

export const notFoundPageLines = (module: string) => [
  `import { NotFound } from '${module}';`,
  'export default NotFound;',
];
/** Next.js renders an error boundary on the client; the page is imported the way its module exports it. */
export const errorPageLines = (module: string, exportedAs: 'named' | 'default') => [
  "'use client';",
  '',
  exportedAs === 'named' ? `import { Error } from '${module}';` : `import Error from '${module}';`,
  'export default Error;',
];
export const pageLines = (identifier: string, module: string) => [
  `import ${identifier} from '${module}';`,
  `export default ${identifier};`,
];

/** Title and description of the fixed layout when package.json has none. */
export const DEFAULT_APP_TEXT = 'Next.js App';

/** The root layout written when the project has no layout component of its own. */
export function fixedLayoutLines(providers: readonly ProviderInfo[], title: string, description: string): string[] {
  // Each provider wraps the ones before it: A then B gives <B><A>{children}</A></B>.
  const children = providers.reduce((inner, { name }) => `<${name}>${inner}</${name}>`, '{children}');
  return [
    "import './globals.css'",
    'import { Toaster } from "@/components/ui/toaster";',
    'import { Toaster as Sonner } from "@/components/ui/sonner";',
    'import { TooltipProvider } from "@/components/ui/tooltip";',
    ...providers.map(({ name, source }) => `import { ${name} } from ${JSON.stringify(source)};`),
    '',
    '  export const metadata = {',
    `    title: ${singleQuoted(title)},`,
    `    description: ${singleQuoted(description)},`,
    '  }',
    '  ',
    '  export default function RootLayout({',
    '    children,',
    '  }: {',
    '    children: React.ReactNode',
    '  }) {',
    '    return (',
    '      <html lang="en">',
    '        <body>',
    '          <TooltipProvider>',
    '            <Toaster />',
    '            <Sonner />',
    `            ${children}`,
    '          </TooltipProvider>',
    '        </body>',
    '      </html>',
    '    )',
    '  }',
  ];
}

// Closing report.
export function manualReviewLines(entries: readonly string[]): Line[] {
  if (entries.length === 0) return [];
  return [
    { text: '⚠️  Manual Review Required:', style: 'yellow' },
    ...entries.map((entry) => ({ text: `  🔍 ${entry}` })),
    { text: '' },
  ];
}

export function legacyValueBox(manualHours: number, savedHours: number): string[] {
  return valueBoxRows([
    '│ Time Saved vs Manual Migration:                            │',
    `│ • Estimated manual effort: ${manualHours} hours              │`,
    '│ • Automated migration: ~15 minutes                         │',
    `│ • Time savings: ${savedHours} hours                        │`,
  ]);
}

/** The automated time of the value box, in minutes. */
export const AUTOMATED_MINUTES = 15;

export const CHECKLIST_HEADING: Line = { text: '\n📋 Post-Migration Checklist:', style: 'cyan' };

export const HELMET_PACKAGES = ['react-helmet', 'react-helmet-async'];
export const HELMET_HINT: Line[] = [
  { text: '\n🔧 Required: Remove HelmetProvider from layout', style: 'yellow' },
  { text: '   • Remove HelmetProvider wrapper from your layout.tsx', style: 'red' },
  { text: '     - HelmetProvider is no longer needed in Next.js', style: 'gray' },
  { text: '     - <Helmet> tags have been converted to metadata exports', style: 'gray' },
  { text: '     - Remove any react-helmet imports from layout', style: 'gray' },
];

export const LIBRARY_HINTS_HEADING: Line = {
  text: '\n🔧 Optional (if your original project used it heavily)',
  style: 'yellow',
};
export const LIBRARY_HINTS: ReadonlyArray<{ name: string; install: string; note: string }> = [
  {
    name: '@tanstack/react-query',
    install: 'npm install @tanstack/react-query',
    note: 'Wrap your app with QueryClient in layout.tsx',
  },
  { name: 'react-hot-toast', install: 'npm install react-hot-toast', note: 'Add <Toaster /> to your layout.tsx' },
  {
    name: 'framer-motion',
    install: 'npm install framer-motion',
    note: 'May need "use client" directive for animated components',
  },
  { name: 'zustand', install: 'npm install zustand', note: 'Store should work without changes' },
  { name: 'axios', install: 'npm install axios', note: 'Consider using fetch() or Next.js built-in data fetching' },
  { name: 'date-fns', install: 'npm install date-fns', note: 'Should work without changes' },
  {
    name: 'lodash',
    install: 'npm install lodash @types/lodash',
    note: 'Consider tree-shaking or using individual packages',
  },
];
export const libraryHintLines = (install: string, note: string): Line[] => [
  { text: `   • ${install}`, style: 'red' },
  { text: `     → ${note}`, style: 'gray' },
];

export const ERRORS_HINT: Line[] = [
  { text: '\n⚠️  Only if you encounter errors, you may need to:', style: 'yellow' },
  { text: '   • Add "use client" directive (if components break):', style: 'cyan' },
  { text: '     - Components using useState, useEffect, or other React hooks', style: 'gray' },
  { text: '     - Components with event handlers (onClick, onChange, etc.)', style: 'gray' },
  { text: '     - Components using browser APIs (localStorage, window, document)', style: 'gray' },
  { text: '     - Animation libraries (framer-motion, etc.)', style: 'gray' },
  { text: '     - Form libraries (react-hook-form, formik)', style: 'gray' },
  { text: '   • Update environment variables (if using .env files):', style: 'cyan' },
  { text: '     - Add NEXT_PUBLIC_ prefix only for client-side variables', style: 'gray' },
  { text: "     - Server-side variables don't need NEXT_PUBLIC_ prefix", style: 'gray' },
  { text: '     - Create .env.local for local development', style: 'gray' },
  { text: "   • Check asset imports (if images/files don't load):", style: 'cyan' },
  { text: '     - Use next/image component for optimized images', style: 'gray' },
  { text: '     - Move static assets to /public directory', style: 'gray' },
  { text: '     - SVGs can be imported as components', style: 'gray' },
  { text: '   • Review dynamic imports (if using lazy loading):', style: 'cyan' },
  { text: '     - Use next/dynamic for client-side components', style: 'gray' },
  { text: '     - Consider Server Components for better performance', style: 'gray' },
];

export const AUTH_FILES = ['src/hooks/useAuth.ts', 'src/contexts/AuthContext.tsx'];
export const AUTH_HINT: Line[] = [
  { text: '   • Authentication detected - consider:', style: 'cyan' },
  { text: '     - Using Next.js middleware for protected routes', style: 'gray' },
  { text: '     - Reviewing auth context and session management', style: 'gray' },
];

export const REQUIRED_STEPS: Line[] = [
  { text: '\n✅ Next Steps (Required):', style: 'green' },
  { text: '   1. Run "npm install" to install dependencies', style: 'green' },
  { text: '   2. Run "npm run dev" to start development server', style: 'green' },
  { text: '   3. Test your app - most features should work immediately', style: 'green' },
];

export function testAreaLines(authentication: boolean): Line[] {
  return [
    { text: '\n🧪 Test These Areas:', style: 'yellow' },
    { text: '   • Navigation between pages', style: 'gray' },
    { text: '   • Form submissions and user interactions', style: 'gray' },
    { text: '   • API calls and data fetching', style: 'gray' },
    ...(authentication ? [{ text: '   • Authentication flows', style: 'gray' } as Line] : []),
    { text: '   • Mobile responsiveness', style: 'gray' },
  ];
}

export const ERROR_HINTS: Line[] = [
  { text: '\n⚠️  If You See These Errors:', style: 'yellow' },
  { text: '   • "ReferenceError: window is not defined"', style: 'red' },
  { text: '     → Add "use client" or use dynamic imports with ssr: false', style: 'gray' },
  { text: '   • "Error: Hydration failed"', style: 'red' },
  { text: '     → Check for client/server rendering mismatches', style: 'gray' },
  { text: '   • "Module not found" errors', style: 'red' },
  { text: '     → Update import paths to use @ alias or relative paths', style: 'gray' },
];


// ---- Legacy pages (their odd indentation is what earlier releases wrote) ---

export const LEGACY_NOT_FOUND_COMPONENT_LINES: readonly string[] = [
  ``,
  `  export default function NotFound() {`,
  `    return (`,
  `      <div>`,
  `        <h1>404 - Page Not Found</h1>`,
  `      </div>`,
  `    );`,
  `  }`,
];

export const LEGACY_NOT_FOUND_PAGE_LINES: readonly string[] = [
  `import NotFound from '@/components/NotFound';`,
  `  export default NotFound;`,
];

export function legacyPageLines(component: string): string[] {
  return [
    ``,
    `      import ${component} from '@/components/${component}';`,
    `      export default ${component};`,
  ];
}

export const LEGACY_LOADING_LINES: readonly string[] = [
  `export default function Loading() {`,
  `    return <div>Loading...</div>;`,
  `  }`,
];

export const LEGACY_ERROR_LINES: readonly string[] = [
  `'use client';`,
  `  export default function Error({ error, reset }) {`,
  `    return (`,
  `      <div>`,
  `        <h2>Something went wrong!</h2>`,
  `        <button onClick={reset}>Try again</button>`,
  `      </div>`,
  `    );`,
  `  }`,
];

export function layoutSearchErrorLines(eventId: string, folder: string, message: string): string[] {
  return [
    'Failed to locate existing layout file.',
    `Error ID: ${eventId}`,
    `Directory: ${folder}`,
    `Specific error: ${message}`,
    'Checked locations:',
    '- src/components/Layout.tsx',
    '- src/pages/layout.tsx',
    'Ensure you have read permissions and the directory structure is correct.',
  ];
}

export function layoutConversionErrorLines(eventId: string, message: string): string[] {
  return [
    'Failed to convert layout component.',
    `Error ID: ${eventId}`,
    `Specific error: ${message}`,
    'Common causes:',
    '- Invalid JSX structure in layout component',
    '- Missing or malformed return statement',
    '- Unsupported nesting of components',
    'Try simplifying the layout structure and checking the JSX syntax.',
  ];
}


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

export const appReadyAt = (target: string) => `\n🚀 Your Next.js app is ready at ${target}`;
