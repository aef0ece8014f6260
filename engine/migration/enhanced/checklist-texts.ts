import type { Line } from '../../kernel/styled-line.js';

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
  | 'hot-module';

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

/** Why a React Router framework-mode project is refused, and what to do instead; `sign` names what gave it away. */
export const frameworkModeRefusal = (sign: string) =>
  `This is a React Router framework mode project (${sign}), which vandrel does not migrate: it converts ` +
  'single-page apps whose routes are declared with <Routes> in src/App.tsx. Move the route modules of app/ ' +
  'to src/app by hand, following the Next.js migration guides, or turn the project into such a single-page app first.';
