// Every fixed text that the App Router generators write, line by line as it appears in the file.
import { singleQuoted } from './lib/single-quoted.js';

// ---- Pages -----------------------------------------------------------------

/** The title of a page's metadata: a Helmet title stands as written, outside the layout's template. */
export interface PageMetadataText {
  /** None for a page that shows the root layout's own title. */
  title?: string;
  absolute: boolean;
  /** Only the app's own: a page without one takes the root layout's. */
  description?: string;
}

function metadataLines({ title, absolute, description }: PageMetadataText): string[] {
  if (title === undefined && description === undefined) return [];
  const titleLines = title === undefined ? [] : [absolute ? `  title: { absolute: ${singleQuoted(title)} },` : `  title: ${singleQuoted(title)},`];
  return [
    `export const metadata: Metadata = {`,
    ...titleLines,
    ...(description === undefined ? [] : [`  description: ${singleQuoted(description)},`]),
    `};`,
  ];
}

// A page or layout that reads the search parameters renders per request, where the server has them.
const PER_REQUEST_LINES: readonly string[] = [``, `export const dynamic = 'force-dynamic';`];

/** A server page that exports its metadata and renders the route's element from the client module. */
export function clientPageLines(exportName: string, metadata: PageMetadataText, perRequest = false): string[] {
  const metadataText = metadataLines(metadata);
  return [
    ...(metadataText.length > 0 ? [`import type { Metadata } from 'next';`] : []),
    `import { ${exportName} } from '@/app/client-only';`,
    ...(perRequest ? PER_REQUEST_LINES : []),
    ``,
    ...(metadataText.length > 0 ? [...metadataText, ``] : []),
    `export default function Page() {`,
    `  return <${exportName} />;`,
    `}`,
  ];
}

/** The page of a layout route that has no index route: the layout shows with nothing inside. */
export const EMPTY_PAGE_LINES: readonly string[] = [`export default function Page() {`, `  return null;`, `}`];

/** A route's own error element as the error boundary of its segment. */
export function routeErrorLines(exportName: string): string[] {
  return [
    `'use client';`,
    ``,
    `import { ${exportName} } from '@/app/client-only';`,
    ``,
    `export default function RouteError() {`,
    `  return <${exportName} />;`,
    `}`,
  ];
}

export function routeLayoutLines(exportName: string, perRequest = false): string[] {
  return [
    `import { ${exportName} } from '@/app/client-only';`,
    ...(perRequest ? PER_REQUEST_LINES : []),
    ``,
    `export default function Layout({ children }: { children: React.ReactNode }) {`,
    `  return <${exportName}>{children}</${exportName}>;`,
    `}`,
  ];
}

/** The app's own catch-all page as not-found.tsx, inside the layouts that enclosed it. */
export function appNotFoundLines(exportName: string, layoutNames: readonly string[], metadata: PageMetadataText): string[] {
  const opening = layoutNames.map((name) => `<${name}>`).join('');
  const closing = [...layoutNames].reverse().map((name) => `</${name}>`).join('');
  return [
    `import type { Metadata } from 'next';`,
    `import { ${[...layoutNames, exportName].join(', ')} } from '@/app/client-only';`,
    ``,
    ...metadataLines(metadata),
    ``,
    `export default function NotFound() {`,
    `  return ${opening}<${exportName} />${closing};`,
    `}`,
  ];
}

/** What the client-only module holds, each part already as text. */
export interface ClientOnlyParts {
  /** Import lines of packages and non-component modules, in first-use order. */
  imports: readonly string[];
  /** `const Name = dynamic(...)` lines. */
  dynamics: readonly string[];
  /** Declarations carried over from src/App.tsx. */
  locals: readonly string[];
  /** The exported route elements, layouts and providers. */
  exports: readonly string[];
}

export const CLIENT_ONLY_HEADER_LINES: readonly string[] = [
  `'use client';`,
  ``,
  `// Pages, layouts and the providers render on the server too, and hydrate in the browser. Those loaded`,
  `// with dynamic(..., { ssr: false }) read the browser (window, localStorage, the time) while they load`,
  `// or render, so they load in the browser only: MIGRATION_CHECKLIST.md says where.`,
];

export const DYNAMIC_IMPORT_LINE = `import dynamic from 'next/dynamic';`;

export function clientOnlyLines(parts: ClientOnlyParts): string[] {
  const sections = [parts.dynamics.join('\n'), parts.locals.join('\n\n'), parts.exports.join('\n\n')];
  // Only imported when something loads in the browser only: an unused import fails a strict type check.
  const usesDynamic = parts.dynamics.length > 0 || parts.exports.some((text) => text.includes('dynamic('));
  return [
    ...CLIENT_ONLY_HEADER_LINES,
    ...(usesDynamic ? [DYNAMIC_IMPORT_LINE] : []),
    ...parts.imports,
    ...sections.filter(Boolean).flatMap((section) => [``, section]),
  ];
}

/** A component loaded on its own: in the browser only, unless `ssr` (then rendered on the server too). */
export function dynamicLine(name: string, module: string, imported: string, { ssr = false } = {}): string {
  const picked = imported === 'default' ? '' : `.then((m) => m.${imported})`;
  return `const ${name} = dynamic(() => import(${singleQuoted(module)})${picked}${ssr ? '' : ', { ssr: false }'});`;
}

export function routeExportText(exportName: string, element: string, bodyNames: readonly string[] = []): string {
  return [`export function ${exportName}() {`, ...appBodyLines(bodyNames), `  return (`, indent(element, '    '), `  );`, `}`].join('\n');
}

export function layoutExportText(exportName: string, element: string, bodyNames: readonly string[] = []): string {
  return [
    `export function ${exportName}({ children }: { children: React.ReactNode }) {`,
    ...appBodyLines(bodyNames),
    `  return (`,
    indent(element, '    '),
    `  );`,
    `}`,
  ].join('\n');
}

// ---- Layouts whose outlet sits in a component below their own ------------------

export const OUTLET_SLOT_IMPORT_LINE = `import { OutletSlotProvider } from '@/components/router-compat';`;

/** The layout's element with the page below it, for the compat `<Outlet />` wherever it sits. */
export function outletSlotText(element: string): string {
  return element.includes('\n')
    ? `<OutletSlotProvider value={children}>\n${indent(element, '  ')}\n</OutletSlotProvider>`
    : `<OutletSlotProvider value={children}>${element}</OutletSlotProvider>`;
}

// ---- Values the App component's body handed its routes ---------------------------

export const APP_BODY_MODULE = '@/app/app-body';

/** The context through which the shell hands its body's values to the pages that used them. */
export const APP_BODY_MODULE_LINES: readonly string[] = [
  `'use client';`,
  ``,
  `import { createContext, useContext } from 'react';`,
  ``,
  `// The App component handed its state, handlers and values to the routes' elements. The providers`,
  `// now render that body, and each page reads here what its element used. The values keep no type`,
  `// the pages could name, so they are as loose as JSON.parse's result.`,
  `export const AppBody = createContext<Record<string, ReturnType<typeof JSON.parse>>>({});`,
  ``,
  `export function useAppBody() {`,
  `  return useContext(AppBody);`,
  `}`,
];

export const APP_BODY_IMPORT_LINE = `import { AppBody } from '${APP_BODY_MODULE}';`;
export const USE_APP_BODY_IMPORT_LINE = `import { useAppBody } from '${APP_BODY_MODULE}';`;

/** What the shell renders in place of the routes when they used its body's values. */
export function appBodyProviderText(names: readonly string[]): string {
  return `<AppBody.Provider value={{ ${names.join(', ')} }}>{children}</AppBody.Provider>`;
}

function appBodyLines(names: readonly string[]): string[] {
  return names.length > 0 ? [`  const { ${names.join(', ')} } = useAppBody();`] : [];
}

export const PROVIDERS_DIRECT_TEXT = [
  `import { Providers as AppProviders } from '@/app/providers';`,
  ``,
  `export const Providers = AppProviders;`,
].join('\n');

export const PROVIDERS_EXPORT_TEXT = `export const Providers = dynamic(() => import('@/app/providers').then((m) => m.Providers), { ssr: false });`;

export function providersModuleLines(imports: readonly string[], locals: readonly string[], shell: string): string[] {
  return [`'use client';`, ``, ...imports, ...(locals.length ? [``, locals.join('\n\n')] : []), ``, shell];
}

function indent(text: string, prefix: string): string {
  return text
    .split('\n')
    .map((line) => (line ? prefix + line : line))
    .join('\n');
}

export function redirectPageLines(target: string): string[] {
  return [
    `import { redirect } from 'next/navigation';`,
    ``,
    `export default function RedirectPage() {`,
    `  // Handle redirect logic here`,
    `  redirect(${singleQuoted(target)});`,
    `}`,
  ];
}

export const NOT_FOUND_PAGE_LINES: readonly string[] = [
  `import type { Metadata } from 'next';`,
  `import Link from 'next/link';`,
  ``,
  `export const metadata: Metadata = {`,
  `  title: '404 - Page Not Found',`,
  `  description: 'The page you are looking for does not exist.',`,
  `};`,
  ``,
  `export default function NotFound() {`,
  `  return (`,
  `    <div className="min-h-screen flex items-center justify-center">`,
  `      <div className="text-center">`,
  `        <h1 className="text-4xl font-bold mb-4">404 - Page Not Found</h1>`,
  `        <p className="text-gray-600 mb-8">The page you are looking for does not exist.</p>`,
  `        <Link href="/" className="bg-blue-500 text-white px-6 py-2 rounded hover:bg-blue-600">`,
  `          Go Home`,
  `        </Link>`,
  `      </div>`,
  `    </div>`,
  `  );`,
  `}`,
];

export const ERROR_PAGE_LINES: readonly string[] = [
  `'use client';`,
  ``,
  `import { useEffect } from 'react';`,
  ``,
  `export default function Error({`,
  `  error,`,
  `  reset,`,
  `}: {`,
  `  error: Error & { digest?: string };`,
  `  reset: () => void;`,
  `}) {`,
  `  useEffect(() => {`,
  `    console.error(error);`,
  `  }, [error]);`,
  ``,
  `  return (`,
  `    <div className="min-h-screen flex items-center justify-center">`,
  `      <div className="text-center">`,
  `        <h2 className="text-2xl font-bold mb-4">Something went wrong!</h2>`,
  `        <button`,
  `          onClick={reset}`,
  `          className="bg-red-500 text-white px-6 py-2 rounded hover:bg-red-600"`,
  `        >`,
  `          Try again`,
  `        </button>`,
  `      </div>`,
  `    </div>`,
  `  );`,
  `}`,
];

export const LOADING_PAGE_LINES: readonly string[] = [
  `export default function Loading() {`,
  `  return (`,
  `    <div className="min-h-screen flex items-center justify-center">`,
  `      <div className="animate-spin rounded-full h-32 w-32 border-b-2 border-gray-900"></div>`,
  `    </div>`,
  `  );`,
  `}`,
];

// ---- Root layout -----------------------------------------------------------

/** What the root layout carries over from index.html, each part already shaped for Next.js. */
export interface RootLayoutParts {
  withProviders: boolean;
  appName?: string;
  lang?: string;
  /** The lines inside `export const metadata: Metadata = { … }` after the title, indented. */
  metadata: readonly string[];
  /** The lines inside `export const viewport: Viewport = { … }`; none means no viewport export. */
  viewport: readonly string[];
  /** `<link …/>` elements kept in the document head. */
  headLinks: readonly string[];
  /** `<Script …/>` elements, from index.html's external scripts. */
  scripts: readonly string[];
}

export function rootLayoutLines(parts: RootLayoutParts): string[] {
  const appName = parts.appName ?? 'Your App';
  const imports = [
    parts.viewport.length ? `import type { Metadata, Viewport } from 'next';` : `import type { Metadata } from 'next';`,
    ...(parts.scripts.length ? [`import Script from 'next/script';`] : []),
    `import './globals.css';`,
    ...(parts.withProviders ? [`import { Providers } from './client-only';`] : []),
  ];
  const content = parts.withProviders
    ? [`        <Providers>`, `          {children}`, `        </Providers>`]
    : [`        {children}`];
  const viewport = parts.viewport.length ? [``, `export const viewport: Viewport = {`, ...parts.viewport, `};`] : [];
  const head = parts.headLinks.length ? [`      <head>`, ...parts.headLinks.map((link) => `        ${link}`), `      </head>`] : [];
  return [
    ...imports,
    ``,
    `export const metadata: Metadata = {`,
    `  title: {`,
    `    default: ${singleQuoted(appName)},`,
    `    template: ${singleQuoted(`%s | ${appName}`)},`,
    `  },`,
    ...parts.metadata,
    `};`,
    ...viewport,
    ``,
    `export default function RootLayout({`,
    `  children,`,
    `}: {`,
    `  children: React.ReactNode;`,
    `}) {`,
    `  return (`,
    `    <html lang=${singleQuotedJsx(parts.lang ?? 'en')}>`,
    ...head,
    `      <body>`,
    ...content,
    ...parts.scripts.map((script) => `        ${script}`),
    `      </body>`,
    `    </html>`,
    `  );`,
    `}`,
  ];
}

/** A JSX attribute value: a plain string where JSX can hold it as written, else a string expression. */
export function singleQuotedJsx(value: string): string {
  return /^[^"{}<>&\\\n]*$/.test(value) ? `"${value}"` : `{${singleQuoted(value)}}`;
}

// ---- Global stylesheet -----------------------------------------------------

export const GLOBALS_HEADER_LINES: readonly string[] = [
  `/* `,
  ` * Next.js Global Styles`,
  ` * This file combines Tailwind CSS with your original React app styles`,
  ` * - Tailwind CSS utilities and component system`,
  ` * - Original index.css content (if found)`,
  ` * - Original App.css content (if found)`,
  ` */`,
];

/** The header of globals.css for an app styled without Tailwind. */
export const PLAIN_GLOBALS_HEADER_LINES: readonly string[] = [
  `/* `,
  ` * Next.js Global Styles`,
  ` * Your original React app styles, as they were:`,
  ` * - Original index.css content (if found)`,
  ` * - Original App.css content (if found)`,
  ` */`,
];

// [variable, light value, dark value]; the radius is set once, for the light theme.
const THEME_VARIABLES: ReadonlyArray<readonly [string, string, string | null]> = [
  ['--background', '0 0% 100%', '222.2 84% 4.9%'],
  ['--foreground', '222.2 84% 4.9%', '210 40% 98%'],
  ['--card', '0 0% 100%', '222.2 84% 4.9%'],
  ['--card-foreground', '222.2 84% 4.9%', '210 40% 98%'],
  ['--popover', '0 0% 100%', '222.2 84% 4.9%'],
  ['--popover-foreground', '222.2 84% 4.9%', '210 40% 98%'],
  ['--primary', '222.2 47.4% 11.2%', '210 40% 98%'],
  ['--primary-foreground', '210 40% 98%', '222.2 47.4% 11.2%'],
  ['--secondary', '210 40% 96%', '217.2 32.6% 17.5%'],
  ['--secondary-foreground', '222.2 84% 4.9%', '210 40% 98%'],
  ['--muted', '210 40% 96%', '217.2 32.6% 17.5%'],
  ['--muted-foreground', '215.4 16.3% 46.9%', '215 20.2% 65.1%'],
  ['--accent', '210 40% 96%', '217.2 32.6% 17.5%'],
  ['--accent-foreground', '222.2 84% 4.9%', '210 40% 98%'],
  ['--destructive', '0 84.2% 60.2%', '0 62.8% 30.6%'],
  ['--destructive-foreground', '210 40% 98%', '210 40% 98%'],
  ['--border', '214.3 31.8% 91.4%', '217.2 32.6% 17.5%'],
  ['--input', '214.3 31.8% 91.4%', '217.2 32.6% 17.5%'],
  ['--ring', '222.2 84% 4.9%', '212.7 26.8% 83.9%'],
  ['--radius', '0.5rem', null],
];

export const TAILWIND_DIRECTIVE_LINES: readonly string[] = [
  `@tailwind base;`,
  `@tailwind components;`,
  `@tailwind utilities;`,
];

/** Tailwind 4 takes its framework through one import instead of the three directives. */
export const TAILWIND_4_IMPORT_LINE = `@import "tailwindcss";`;

export const THEME_VARIABLE_LINES: readonly string[] = [
  `@layer base {`,
  `  :root {`,
  ...THEME_VARIABLES.map(([name, light]) => `    ${name}: ${light};`),
  `  }`,
  ``,
  `  .dark {`,
  ...THEME_VARIABLES.filter(([, , dark]) => dark !== null).map(([name, , dark]) => `    ${name}: ${dark};`),
  `  }`,
  `}`,
];

/** Only valid where the app's theme has border, background and foreground colours. */
export const BASE_COLOUR_LINES: readonly string[] = [
  `@layer base {`,
  `  * {`,
  `    @apply border-border;`,
  `  }`,
  `  body {`,
  `    @apply bg-background text-foreground;`,
  `  }`,
  `}`,
];

export function originalStylesheetHeading(fileName: string): string {
  return `/* === Original ${fileName} === */`;
}

export const FOUND_APP_CSS_MESSAGE = '📄 Found App.css - combining into globals.css';
export const FOUND_INDEX_CSS_MESSAGE = '📄 Found index.css - combining into globals.css';

// ---- Providers and layouts: messages ----------------------------------------

export function foundProviderMessage(name: string, source: string): string {
  return `Found context provider: ${name} from ${source}`;
}
