import type { ASTPath, JSXElement } from 'jscodeshift';
import { bareParse } from '../transforms/lib/bare-parse.js';
import { findAll } from '../transforms/lib/find-all.js';
import { isRouterModule } from '../transforms/lib/router-modules.js';
import { moduleBaseName, pageTitle, pascal } from './lib/page-names.js';
import { isProjectModule, targetModule } from './lib/project-module.js';
import { relocatePages } from './lib/relocate-pages.js';
import { singleQuoted } from './lib/single-quoted.js';
import type { DocumentHead } from './document-head.js';
import { readPageHead, type PageHead } from './page-metadata.js';
import { rootLayoutParts } from './root-layout.js';
import { firstReadInDeclaration, type UnsafeRead } from './server-safety.js';
import {
  APP_BODY_IMPORT_LINE,
  APP_BODY_MODULE_LINES,
  EMPTY_PAGE_LINES,
  ERROR_PAGE_LINES,
  LOADING_PAGE_LINES,
  NOT_FOUND_PAGE_LINES,
  PROVIDERS_DIRECT_TEXT,
  OUTLET_SLOT_IMPORT_LINE,
  PROVIDERS_EXPORT_TEXT,
  USE_APP_BODY_IMPORT_LINE,
  appNotFoundLines,
  clientOnlyLines,
  clientPageLines,
  DYNAMIC_IMPORT_LINE,
  dynamicLine,
  layoutExportText,
  outletSlotText,
  providersModuleLines,
  redirectPageLines,
  routeExportText,
  rootLayoutLines,
  routeErrorLines,
  routeLayoutLines,
  type PageMetadataText,
} from './templates.js';
import { joinLines } from '../kernel/join-lines.js';
import type { AppModule, AppRoute, ImportBinding, PlannedFile, RouteEntry } from './types.js';
import { parserForExtension } from '../transforms/lib/parser-for-extension.js';

const j = parserForExtension('tsx');

// Without a server check (the user asked for it), every page, layout and the providers stay in the browser.
const CLIENT_ONLY_BY_CHOICE: UnsafeRead = { file: '', line: 0, what: 'kept client-only' };
const STYLESHEET = /\.(css|scss|sass|less)$/;

/** The page tree planned from an app: the files to write, the route listing and what needs a look. */
export interface AppTreePlan {
  files: PlannedFile[];
  routes: RouteEntry[];
  /** Page modules whose Helmet title is computed at render time: "file:line". */
  dynamicTitles: string[];
  /** Whether the root layout renders the app's providers. */
  withProviders: boolean;
  /** The folder Next.js reads the routes from, relative to the project (src/app unless the app's own files live there). */
  appDir?: string;
  /** What the plan leaves for the user to look at, by place in the source project. */
  notes: PlanNote[];
  /**
   * Set when some layout's `<Outlet />` sits in a component below the layout's own: the modules
   * (paths below the project, without extension) whose outlets still become `children`.
   */
  layoutModules?: string[];
}

/** A place in the source project that the plan could not carry over as it was. */
export interface PlanNote {
  kind: 'inline-script' | 'client-only-route' | 'client-only-providers' | 'client-only-part' | 'app-body-value';
  /** Relative to the source project, posix. */
  file: string;
  line: number;
  /** The route and why it stays in the browser, for a client-only route; the name, for an App body value. */
  name?: string;
}

/** What decides, per module, whether it can render on the server; without one every route stays client-only. */
export interface ServerCheck {
  /** The first unsafe read in what an import of src/App.tsx loads, or undefined when it is safe. */
  check(source: string): UnsafeRead | undefined;
  usesSearchParams(source: string): boolean;
  /** The first read of the URL in what an import of src/App.tsx loads: unsafe in the not-found page only. */
  readsUrl(source: string): UnsafeRead | undefined;
  /** Where src/App.tsx's own declarations are read from, for the line of an unsafe one. */
  appFile: string;
}

interface Place {
  url: string;
  folder: string[];
  layouts: string[];
}

/** What the element of one route refers to, as found in its JSX text. */
interface ElementInfo {
  jsxNames: string[];
  names: string[];
  /** The names it takes from the body of the component that rendered the routes. */
  bodyNames: string[];
  main?: string;
  redirectTo?: string;
}

/**
 * Plans src/app from what src/App.tsx declares. `moduleTexts` gives the source text of the page
 * modules by the import source App.tsx uses, for their Helmet titles. `head` is what index.html
 * says about the document. `renamedPages` names the pages that moved into src/components under
 * another name, by module path (`Home` → `HomePage`).
 */
export function planAppTree(
  app: AppModule,
  moduleTexts: ReadonlyMap<string, string> = new Map(),
  head?: DocumentHead,
  renamedPages: ReadonlyMap<string, string> = new Map(),
  server?: ServerCheck,
): AppTreePlan {
  // Safety is judged on the source's import paths, before pages move to src/components.
  const relocated = relocatePages(app, moduleTexts, renamedPages);
  const planner = new TreePlanner(relocated.app, relocated.moduleTexts, head, server, app.imports);
  planner.walk(relocated.app.routes, { url: '/', folder: [], layouts: [] });
  return planner.finish();
}

class TreePlanner {
  private readonly files = new Map<string, string>();
  private readonly routes: RouteEntry[] = [];
  private readonly dynamicTitles: string[] = [];
  private readonly urls = new Set<string>();
  private readonly taken: Set<string>;
  private readonly bindings: Map<string, ImportBinding>;
  private readonly dynamics = new Map<string, string>();
  /** Components the app loaded with lazy(): each keeps a chunk of its own, still rendered on the server. */
  private readonly lazyLoaded = new Map<string, string>();
  private readonly staticImports = new Map<string, ImportBinding>();
  private readonly locals = new Map<string, string>();
  private readonly exports: string[] = [];
  private notFound?: { exportName: string; layouts: string[]; head: PageHead };
  /** Set while the catch-all route's element is judged: that page cannot know the URL on the server. */
  private judgingNotFound = false;
  private readonly notes: PlanNote[] = [];
  /** Routes that would render on the server but for the providers, by URL. */
  private readonly belowProviders: string[] = [];
  private readonly unsafeLayouts = new Map<string, UnsafeRead>();
  /** Names of the App body that some route's element reads through the app-body context. */
  private readonly bodyNamesRead = new Set<string>();
  /** Every route with its URL and the routes it sits in, to tell where a layout must keep away from its neighbours. */
  private readonly reached: ReachedRoute[];
  /** Modules of the layouts' own components, which render the layout's children where the outlet was. */
  private readonly layoutModules = new Set<string>(['src/app/client-only', 'src/app/providers']);
  private outletsBelowLayouts = false;

  constructor(
    private readonly app: AppModule,
    private readonly moduleTexts: ReadonlyMap<string, string>,
    private readonly head?: DocumentHead,
    private readonly server?: ServerCheck,
    private readonly sourceImports: ReadonlyMap<string, ImportBinding> = new Map(),
  ) {
    this.bindings = new Map(app.imports);
    this.reached = reachedRoutes(app.routes, '/', []);
    this.taken = new Set([...app.imports.keys(), ...app.locals.keys(), 'dynamic', 'React', 'Providers']);
  }

  walk(routes: AppRoute[], place: Place): void {
    for (const route of routes) this.visit(route, place);
  }

  private visit(route: AppRoute, place: Place): void {
    const url = route.path ? joinUrl(place.url, route.path) : place.url;
    // Dot segments are dropped, so no route folder can climb out of src/app.
    const segments = (route.path ?? '').split('/').filter((segment) => segment && segment !== '.' && segment !== '..');
    const folder = [...place.folder, ...segments.map(folderSegment)];
    const element = this.elementOf(route);

    if (route.children.length > 0) {
      if (!element) return this.walk(route.children, { url, folder, layouts: place.layouts });
      const info = this.inspect(element);
      // A layout that adds no URL segment ("/" or no path) gets a route group of its own, so it
      // never takes the place of the root layout or of its parent's; so does one whose URL a route
      // outside it shares, as React Router renders that route without the layout.
      const group = `(${kebab(info.main ?? 'layout')})`;
      const groupFolder =
        segments.length === 0 ? [...folder, group] : this.sharesUrl(route, url) ? [...place.folder, group, ...folder.slice(place.folder.length)] : folder;
      const exportName = this.uniqueName(`${info.main ?? 'Layout'}Route`);
      const slot = this.outletBelow(info.main);
      const laidOut = slot ? outletSlotText(element) : withChildren(element, (name) => this.isComponent(name));
      this.exports.push(layoutExportText(exportName, laidOut, this.readBody(info)));
      const unsafe = this.require(info);
      if (unsafe) {
        // The pages render on the server unless the component that holds them loads in the browser
        // only; a part beside them (a footer that reads the time) loads there alone.
        const holders = slot ? (info.main ? [info.main] : []) : childrenHolders(element, (name) => this.isComponent(name));
        const clientOnly = (name: string) => {
          const local = this.app.locals.get(name);
          return this.dynamics.has(name) || (local !== undefined && this.localUnsafe(name, local) !== undefined);
        };
        const hides = holders.length === 0 || holders.some(clientOnly);
        if (hides) this.unsafeLayouts.set(exportName, unsafe);
        else if (this.server) this.notes.push({ kind: 'client-only-part', file: unsafe.file, line: unsafe.line, name: `${url} layout: ${unsafe.what}` });
      }
      this.addFile([...groupFolder, 'layout.tsx'], joinLines(routeLayoutLines(exportName, this.searchParams(info))));
      this.errorBoundary(route, groupFolder);
      const inner = { url, folder: groupFolder, layouts: [...place.layouts, exportName] };
      this.walk(route.children, inner);
      if (!route.children.some((child) => child.index || !child.path || child.path === '/')) {
        this.addPage(url, [...groupFolder, 'page.tsx'], joinLines(EMPTY_PAGE_LINES));
      }
      return;
    }
    if (!element) return;
    const info = this.inspect(element);

    if (route.path !== undefined && /(^|\/)\*$/.test(route.path) && url === '/*') {
      const exportName = this.uniqueName(`${info.main ?? 'NotFound'}Route`);
      this.exports.push(routeExportText(exportName, element, this.readBody(info)));
      this.judgingNotFound = true;
      const unsafe = this.require(info);
      this.judgingNotFound = false;
      if (!this.notFound) this.judge('not found', unsafe, place.layouts);
      this.notFound ??= { exportName, layouts: place.layouts, head: this.headOf(info.main) };
      this.routes.push({ path: '*', component: info.main ?? 'NotFound' });
      return;
    }
    const pageFile = [...folder, 'page.tsx'];
    if (info.redirectTo !== undefined) {
      const target = resolveTo(info.redirectTo, url, place.url);
      this.addPage(url, pageFile, joinLines(redirectPageLines(target)), {
        path: url,
        component: 'Navigate',
        isRedirect: true,
        redirectTo: target,
      });
      return;
    }
    const exportName = this.uniqueName(`${info.main ?? 'Page'}Route`);
    const entry: RouteEntry = { path: url, component: info.main ?? exportName };
    this.errorBoundary(route, folder);
    if (place.layouts.length > 0) entry.hasLayout = true;
    if (!this.addPage(url, pageFile, joinLines(clientPageLines(exportName, this.metadata(url, info.main), this.searchParams(info))), entry)) return;
    this.exports.push(routeExportText(exportName, element, this.readBody(info)));
    this.judge(url, this.require(info), place.layouts);
  }

  /** Says why a route stays in the browser; one the providers alone hold back waits for their verdict. */
  private judge(url: string, unsafe: UnsafeRead | undefined, layouts: readonly string[]): void {
    if (!this.server) return;
    const read = unsafe ?? layouts.map((name) => this.unsafeLayouts.get(name)).find(Boolean);
    if (read) this.notes.push({ kind: 'client-only-route', file: read.file, line: read.line, name: `${url}: ${read.what}` });
    else this.belowProviders.push(url);
  }

  /** A page or layout that reads the search parameters renders per request, with them, on the server. */
  private searchParams(info: ElementInfo): boolean {
    if (!this.server) return false;
    return info.jsxNames.some((name) => {
      const binding = this.sourceImports.get(name);
      return binding !== undefined && isProjectModule(binding.source) && this.server!.usesSearchParams(binding.source);
    });
  }

  /** A route's error element becomes the error.tsx of its folder. */
  private errorBoundary(route: AppRoute, folder: string[]): void {
    if (!route.errorElement) return;
    const info = this.inspect(route.errorElement);
    const exportName = this.uniqueName(`${info.main ?? 'RouteError'}Route`);
    this.exports.push(routeExportText(exportName, route.errorElement, this.readBody(info)));
    this.require(info);
    this.addFile([...folder, 'error.tsx'], joinLines(routeErrorLines(exportName)));
  }

  /** The JSX of a route; a data route's lazy module stands for its `Component` export. */
  private elementOf(route: AppRoute): string | undefined {
    if (route.element) return route.element;
    if (!route.lazySource) return undefined;
    const name = this.uniqueName(pascal(moduleBaseName(route.lazySource)));
    this.bindings.set(name, { source: route.lazySource, imported: 'Component', lazy: true });
    return `<${name} />`;
  }

  private addPage(url: string, file: string[], text: string, entry?: RouteEntry): boolean {
    if (this.urls.has(url)) return false;
    this.urls.add(url);
    this.addFile(file, text);
    if (entry) this.routes.push(entry);
    return true;
  }

  private addFile(file: string[], text: string): void {
    const relative = ['src', 'app', ...file].join('/');
    if (!this.files.has(relative)) this.files.set(relative, text);
  }

  private metadata(url: string, main: string | undefined): PageMetadataText {
    // A description only where the page gave one: the root layout's, from index.html, stands for the rest.
    const head = this.headOf(main);
    if (head.title) return { title: head.title, absolute: true, description: head.description };
    // Next applies the root layout's title template to the segments below it only: the home page
    // shows the app's own title, as index.html gave it, rather than a bare "Home".
    if (url === '/' && this.head?.title) return { absolute: false, description: head.description };
    return { title: pageTitle(url), absolute: false, description: head.description };
  }

  private headOf(main: string | undefined): PageHead {
    const binding = main ? this.bindings.get(main) : undefined;
    const text = binding ? this.moduleTexts.get(binding.source) : undefined;
    if (!binding || text === undefined) return {};
    const head = readPageHead(text);
    if (head.dynamicTitleLine) this.dynamicTitles.push(`${targetModule(binding.source)}:${head.dynamicTitleLine}`);
    return head;
  }

  /**
   * Whether the layout's own component leaves its `<Outlet />` to a component it renders: its
   * module names no outlet. One whose module is not known keeps the children it is handed.
   */
  private outletBelow(main: string | undefined): boolean {
    const binding = main ? this.bindings.get(main) : undefined;
    const text = binding && isProjectModule(binding.source) ? this.moduleTexts.get(binding.source) : undefined;
    if (text === undefined || /\bOutlet\b|\buseOutlet\b/.test(text)) {
      if (binding && isProjectModule(binding.source)) this.layoutModules.add(targetModule(binding.source).replace(/^@\//, 'src/'));
      return false;
    }
    this.outletsBelowLayouts = true;
    return true;
  }

  /** Whether a route outside a layout route renders at its URL or below it. */
  private sharesUrl(layout: AppRoute, url: string): boolean {
    return this.reached.some(
      (other) => other.route !== layout && !other.within.includes(layout) && (other.url === url || other.url.startsWith(`${url}/`)),
    );
  }

  /** The App body names an element reads, which its export takes from the app-body context. */
  private readBody(info: ElementInfo): string[] {
    for (const name of info.bodyNames) this.bodyNamesRead.add(name);
    return info.bodyNames;
  }

  private isComponent(name: string): boolean {
    const binding = this.bindings.get(name);
    return (binding !== undefined && isProjectModule(binding.source)) || this.app.locals.has(name);
  }

  private inspect(element: string): ElementInfo {
    // Only read: the bare parser's tree will do.
    const root = j(bareParse('tsx', element));
    const jsxNames: string[] = [];
    const names = new Set<string>();
    // Names read as values; attribute names are JSX identifiers.
    const references = new Set<string>();
    findAll(root, j.JSXOpeningElement).forEach(({ node }) => {
      let name = node.name;
      while (name.type === 'JSXMemberExpression') name = name.object;
      if (name.type === 'JSXIdentifier') jsxNames.push(name.name);
    });
    findAll(root, j.Identifier).forEach((path) => {
      const parent = path.parent.node;
      if (parent.type === 'MemberExpression' && parent.property === path.node && !parent.computed) return;
      if ((parent.type === 'ObjectProperty' || parent.type === 'Property') && parent.key === path.node && !parent.computed) {
        return;
      }
      names.add(path.node.name);
      if (path.node.type === 'Identifier') references.add(path.node.name);
    });
    const body = this.app.bodyNames;
    const bodyNames = body ? [...new Set([...jsxNames, ...references])].filter((name) => body.has(name)) : [];
    const info: ElementInfo = { jsxNames, names: [...names].filter((name) => !body?.has(name)), bodyNames };
    const main = [...jsxNames].reverse().find((name) => this.isComponent(name));
    if (main) info.main = main;
    const top = findAll(root, j.JSXElement).nodes()[0];
    if (top && this.isNavigate(top)) {
      const to = top.openingElement.attributes?.find((attr) => attr.type === 'JSXAttribute' && attr.name.name === 'to');
      const value = to?.type === 'JSXAttribute' ? to.value : undefined;
      if (value?.type === 'StringLiteral' || value?.type === 'Literal') info.redirectTo = String(value.value);
      else if (value?.type === 'JSXExpressionContainer' && value.expression.type === 'StringLiteral') {
        info.redirectTo = value.expression.value;
      }
    }
    return info;
  }

  private isNavigate(element: JSXElement): boolean {
    const name = element.openingElement.name;
    if (name.type !== 'JSXIdentifier') return false;
    const binding = this.bindings.get(name.name);
    return binding !== undefined && isRouterModule(binding.source) && binding.imported === 'Navigate';
  }

  /**
   * Brings every name an element or a carried declaration refers to into the client-only module: a
   * component that can render on the server is imported as it is, any other loads in the browser
   * only. Gives the first unsafe read among them.
   */
  private require(info: Pick<ElementInfo, 'jsxNames' | 'names'>): UnsafeRead | undefined {
    const jsx = new Set(info.jsxNames);
    let first: UnsafeRead | undefined;
    for (const name of new Set([...info.jsxNames, ...info.names])) {
      // Read from the app-body context, whatever the module declares under the same name.
      if (this.app.bodyNames?.has(name)) continue;
      const local = this.app.locals.get(name);
      if (local !== undefined && !this.app.imports.has(name)) {
        first ??= this.localUnsafe(name, local);
        if (this.locals.has(name)) continue;
        this.locals.set(name, local);
        first ??= this.require(this.inspect(local));
        continue;
      }
      const binding = this.bindings.get(name);
      if (!binding) continue;
      const unsafe = this.unsafeOf(name);
      first ??= unsafe;
      const ownComponent = jsx.has(name) && isProjectModule(binding.source) && binding.imported !== '*';
      if (ownComponent && unsafe) {
        // One declaration of the name: the browser-only one serves every element that names it.
        this.staticImports.delete(name);
        this.lazyLoaded.delete(name);
        this.dynamics.set(name, dynamicLine(name, targetModule(binding.source), binding.imported));
      } else if (this.dynamics.has(name)) {
        continue;
      } else if (ownComponent && binding.lazy && !this.staticImports.has(name)) {
        // Imported with the others, every page would load with every route.
        this.lazyLoaded.set(name, dynamicLine(name, targetModule(binding.source), binding.imported, { ssr: true }));
      } else if (!this.staticImports.has(name) && !this.lazyLoaded.has(name)) {
        this.staticImports.set(name, binding);
      }
    }
    return first;
  }

  /** What stops the module a name of src/App.tsx is imported from rendering on the server. */
  private unsafeOf(name: string): UnsafeRead | undefined {
    if (!this.server) return CLIENT_ONLY_BY_CHOICE;
    const binding = this.sourceImports.get(name) ?? this.bindings.get(name);
    if (!binding) return undefined;
    // A module the route pass itself made up (a data route's lazy module) is judged by its file.
    const unsafe = this.server.check(binding.source);
    return unsafe ?? (this.judgingNotFound ? this.server.readsUrl(binding.source) : undefined);
  }

  /** A declaration carried over from src/App.tsx that names a browser global is judged unsafe as a whole. */
  private localUnsafe(name: string, text: string): UnsafeRead | undefined {
    if (!this.server) return undefined;
    const read = firstReadInDeclaration(text);
    return read ? { file: this.server.appFile, line: 1, what: `declares ${name}, which reads ${read}` } : undefined;
  }

  private uniqueName(base: string): string {
    const clean = pascal(base) || 'Page';
    let name = clean;
    for (let count = 2; this.taken.has(name); count += 1) name = `${clean}${count}`;
    this.taken.add(name);
    return name;
  }

  finish(): AppTreePlan {
    const shell = this.app.shell;
    const withProviders = shell !== undefined && !shell.routesOnly;
    if (withProviders) {
      const { text, unsafe } = this.providersText(shell.text);
      this.files.set('src/app/providers.tsx', text);
      if (unsafe || !this.server) this.exports.push(PROVIDERS_EXPORT_TEXT);
      else this.exports.push(PROVIDERS_DIRECT_TEXT);
      if (unsafe && this.server) {
        // Whatever the providers wrap renders in the browser too: every route below them is named.
        this.notes.push({ kind: 'client-only-providers', file: unsafe.file, line: unsafe.line, name: `providers: ${unsafe.what}` });
        for (const url of this.belowProviders) {
          this.notes.push({ kind: 'client-only-route', file: unsafe.file, line: unsafe.line, name: `${url}: below the providers, which ${unsafe.what.replace(/^reads/, 'read')}` });
        }
      }
    }
    if (this.notFound) {
      const { exportName, layouts, head } = this.notFound;
      const title = head.title ?? '404 - Page Not Found';
      const metadata = { title, absolute: Boolean(head.title), description: head.description };
      this.files.set('src/app/not-found.tsx', joinLines(appNotFoundLines(exportName, layouts, metadata)));
    } else this.files.set('src/app/not-found.tsx', joinLines(NOT_FOUND_PAGE_LINES));
    // A root route's own error element, if any, stands in place of the generic one.
    if (!this.files.has('src/app/error.tsx')) this.files.set('src/app/error.tsx', joinLines(ERROR_PAGE_LINES));
    this.files.set('src/app/loading.tsx', joinLines(LOADING_PAGE_LINES));
    if (this.bodyNamesRead.size > 0) this.files.set('src/app/app-body.tsx', `${joinLines(APP_BODY_MODULE_LINES)}\n`);
    for (const [name, binding] of this.app.bodyNames ?? []) {
      // The component that declared it stays behind: its pages read nothing under that name.
      if (this.bodyNamesRead.has(name) && !binding.carried) {
        this.notes.push({ kind: 'app-body-value', file: 'src/App.tsx', line: binding.line, name });
      }
    }
    if (this.exports.length > 0) {
      const text = clientOnlyLines({
        imports: [
          ...importLines(this.staticImports, [...this.bindings.keys()]),
          ...(this.bodyNamesRead.size > 0 ? [USE_APP_BODY_IMPORT_LINE] : []),
          ...(this.outletsBelowLayouts ? [OUTLET_SLOT_IMPORT_LINE] : []),
        ],
        dynamics: [...this.lazyLoaded.values(), ...this.dynamics.values()],
        locals: [...this.locals.values()],
        exports: this.exports,
      });
      this.files.set('src/app/client-only.tsx', `${joinLines(text)}\n`);
    }
    this.files.set('src/app/layout.tsx', joinLines(rootLayoutLines(rootLayoutParts(this.head, withProviders, this.head?.title))));
    const files = [...this.files].map(([path, text]) => ({ path, text }));
    const notes = [
      ...(this.head?.inlineScriptLines ?? []).map((line): PlanNote => ({ kind: 'inline-script', file: 'index.html', line })),
      ...this.notes,
    ];
    const layoutModules = this.outletsBelowLayouts ? { layoutModules: [...this.layoutModules] } : {};
    return { files, routes: this.routes, dynamicTitles: this.dynamicTitles, withProviders, notes, ...layoutModules };
  }

  /** The providers module: the shell with the imports and declarations it uses, all static, and whether it can render on the server. */
  private providersText(shell: string): { text: string; unsafe?: UnsafeRead } {
    const info = this.inspect(shell);
    const imports = new Map<string, ImportBinding>();
    const locals = new Map<string, string>();
    const pending = [...info.jsxNames, ...info.names];
    while (pending.length > 0) {
      const name = pending.shift()!;
      const local = this.app.locals.get(name);
      if (local !== undefined && !this.app.imports.has(name) && !locals.has(name) && !shell.includes(`function ${name}(`)) {
        locals.set(name, local);
        const inner = this.inspect(local);
        pending.push(...inner.jsxNames, ...inner.names);
        continue;
      }
      const binding = this.app.imports.get(name);
      if (binding && !imports.has(name) && !STYLESHEET.test(binding.source)) imports.set(name, binding);
    }
    const appBody = shell.includes('<AppBody.Provider') ? [APP_BODY_IMPORT_LINE] : [];
    const moduleText = (statics: ReadonlyMap<string, ImportBinding>, dynamics: string[] = []) => {
      const lines = [...(dynamics.length > 0 ? [DYNAMIC_IMPORT_LINE] : []), ...importLines(statics, [...this.bindings.keys()]), ...appBody, ...dynamics];
      return `${joinLines(providersModuleLines(lines, [...locals.values()], shell))}\n`;
    };
    if (!this.server) return { text: moduleText(imports) };
    const unsafeImports = new Map<string, UnsafeRead>();
    for (const name of imports.keys()) {
      const unsafe = this.server.check((this.sourceImports.get(name) ?? imports.get(name)!).source);
      if (unsafe) unsafeImports.set(name, unsafe);
    }
    const unsafeOwn = [...locals].map(([name, local]) => this.localUnsafe(name, local)).find(Boolean) ?? this.localUnsafe('the providers', shell);
    // A component that only stands beside the pages (a header, a banner) can load in the browser on its
    // own: the pages below the providers still render on the server. One that wraps them, or any other
    // use of an unsafe name, keeps the whole module in the browser.
    const beside = componentsBesideChildren(shell);
    const parts = [...unsafeImports.keys()];
    if (!unsafeOwn && parts.length > 0 && parts.every((name) => beside.has(name))) {
      const statics = new Map([...imports].filter(([name]) => !unsafeImports.has(name)));
      const dynamics = parts.map((name) => {
        const binding = imports.get(name)!;
        return dynamicLine(name, targetModule(binding.source), binding.imported);
      });
      for (const [name, unsafe] of unsafeImports) {
        this.notes.push({ kind: 'client-only-part', file: unsafe.file, line: unsafe.line, name: `${name}: ${unsafe.what}` });
      }
      return { text: moduleText(statics, dynamics) };
    }
    // The reason given is what holds the pages back: a wrapping provider's read before a banner's.
    const holding = [...unsafeImports].find(([name]) => !beside.has(name))?.[1];
    return { text: moduleText(imports), unsafe: holding ?? unsafeImports.values().next().value ?? unsafeOwn };
  }
}

/**
 * The components the shell renders only as elements that do not hold the pages (`{children}`), nor
 * are read any other way: each can load apart without hiding the pages from the server render.
 */
function componentsBesideChildren(shell: string): Set<string> {
  const root = j(bareParse('tsx', shell));
  const wrapping = new Set<string>();
  const elements = new Set<string>();
  findAll(root, j.JSXElement).forEach((path) => {
    const name = path.node.openingElement.name;
    if (name.type !== 'JSXIdentifier') return;
    elements.add(name.name);
    const holdsPages =
      findAll(j(path.node), j.JSXExpressionContainer)
        .filter(({ node }) => node.expression.type === 'Identifier' && node.expression.name === 'children')
        .size() > 0;
    if (holdsPages) wrapping.add(name.name);
  });
  const values = new Set<string>();
  findAll(root, j.Identifier).forEach(({ node }) => {
    if (node.type === 'Identifier') values.add(node.name);
  });
  return new Set([...elements].filter((name) => !wrapping.has(name) && !values.has(name)));
}

interface ReachedRoute {
  route: AppRoute;
  url: string;
  /** The routes it is nested in, outermost first. */
  within: AppRoute[];
}

/** Every route that renders something, with its URL and the routes around it. */
function reachedRoutes(routes: AppRoute[], parentUrl: string, within: AppRoute[]): ReachedRoute[] {
  return routes.flatMap((route) => {
    const url = route.path ? joinUrl(parentUrl, route.path) : parentUrl;
    const own = route.element || route.lazySource ? [{ route, url, within }] : [];
    return [...own, ...reachedRoutes(route.children, url, [...within, route])];
  });
}

/** Import lines for the given names, one per module and kind, in the order App.tsx imports them. */
function importLines(names: ReadonlyMap<string, ImportBinding>, order: readonly string[]): string[] {
  const modules = new Map<string, { defaults: string[]; named: string[]; namespaces: string[]; types: string[] }>();
  const rank = (name: string) => order.indexOf(name);
  for (const [name, binding] of [...names].sort(([a], [b]) => rank(a) - rank(b))) {
    const from = targetModule(binding.source);
    if (!modules.has(from)) modules.set(from, { defaults: [], named: [], namespaces: [], types: [] });
    const entry = modules.get(from)!;
    const imported = binding.lazy && binding.imported === 'default' ? 'default' : binding.imported;
    const specifier = imported === name ? name : `${imported} as ${name}`;
    if (imported === 'default') entry.defaults.push(name);
    else if (imported === '*') entry.namespaces.push(name);
    else if (binding.typeOnly) entry.types.push(specifier);
    else entry.named.push(specifier);
  }
  const lines: string[] = [];
  for (const [from, { defaults, named, namespaces, types }] of modules) {
    const quoted = singleQuoted(from);
    const clauses = [...defaults.slice(0, 1), ...(named.length ? [`{ ${named.join(', ')} }`] : [])];
    if (clauses.length) lines.push(`import ${clauses.join(', ')} from ${quoted};`);
    for (const extra of defaults.slice(1)) lines.push(`import ${extra} from ${quoted};`);
    for (const namespace of namespaces) lines.push(`import * as ${namespace} from ${quoted};`);
    if (types.length) lines.push(`import type { ${types.join(', ')} } from ${quoted};`);
  }
  return lines;
}

/**
 * The layout element with `{children}` in its innermost component: the last childless element
 * that is a component of the project (`<RequireAuth><Shell /></RequireAuth>` fills Shell).
 */
function withChildren(element: string, isComponent: (name: string) => boolean): string {
  const root = j(element);
  const target = holderOf(root, isComponent);
  if (!target) return `<>\n${element}\n{children}\n</>`;
  const node = target.node;
  node.openingElement.selfClosing = false;
  node.closingElement = j.jsxClosingElement(node.openingElement.name);
  node.children = [j.jsxExpressionContainer(j.identifier('children'))];
  return root.toSource().replace(/;\s*$/, '');
}

/** The element of a layout that `withChildren` hands the pages to. */
function holderOf(root: ReturnType<typeof j>, isComponent: (name: string) => boolean) {
  const leaves = findAll(root, j.JSXElement).filter(({ node }) => {
    const name = node.openingElement.name;
    return name.type === 'JSXIdentifier' && isComponent(name.name) && (node.children ?? []).length === 0;
  });
  return leaves.paths().at(-1);
}

/** The component a layout's element hands the pages to, and every element around it, by name. */
function childrenHolders(element: string, isComponent: (name: string) => boolean): string[] {
  const names: string[] = [];
  for (let path = holderOf(j(element), isComponent) as ASTPath | null | undefined; path; path = path.parent as ASTPath | null) {
    const node = path.node as JSXElement;
    if (node.type === 'JSXElement' && node.openingElement.name.type === 'JSXIdentifier') names.push(node.openingElement.name.name);
  }
  return names;
}

/** A route path joined to its parent's URL: absolute paths stand alone, relative ones append. */
export function joinUrl(parent: string, path: string): string {
  const joined = path.startsWith('/') ? path : `${parent.replace(/\/$/, '')}/${path}`;
  const segments: string[] = [];
  for (const segment of joined.split('/')) {
    if (segment === '' || segment === '.') continue;
    if (segment === '..') segments.pop();
    else segments.push(segment);
  }
  return `/${segments.join('/')}`;
}

/**
 * Where a `<Navigate to>` of a route's element leads. As in React Router, a relative target starts
 * at the route's own URL, and a leading `..` steps up to the parent route, not one URL segment.
 */
function resolveTo(to: string, routeUrl: string, parentRouteUrl: string): string {
  if (to.startsWith('/')) return joinUrl('/', to);
  if (to === '..' || to.startsWith('../')) return joinUrl(parentRouteUrl, to.slice(3));
  return joinUrl(routeUrl, to);
}

/** One URL segment as an App Router folder: `:id` gives `[id]`, a `*` splat gives `[...slug]`. */
export function folderSegment(segment: string): string {
  if (segment === '*') return '[...slug]';
  const parameter = /^:(\w+)\??$/.exec(segment);
  return parameter ? `[${parameter[1]}]` : segment;
}

function kebab(name: string): string {
  return name
    .replace(/([a-z0-9])([A-Z])/g, '$1-$2')
    .replace(/[^A-Za-z0-9]+/g, '-')
    .replace(/^-|-$/g, '')
    .toLowerCase();
}
