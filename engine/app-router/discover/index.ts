import fs from 'node:fs';
import path from 'node:path';
import { RouterFinder, renderedElement, type RouterPath } from './find-router.js';
import { tsconfigAliases, viteAliases } from './module-aliases.js';
import { ProjectModules, type ModuleAlias, type SourceModule } from './project-modules.js';
import { RouteTreeReader, type FoundRoute, type RouteNote } from './read-route-tree.js';
import { SharedNames, quoted, type Replacement } from './shared-names.js';
import { StaticValues } from './static-values.js';
import { endOf, startOf, visit, type AnyNode } from './visit.js';

export type { RouteNote } from './read-route-tree.js';
export type { ModuleAlias } from './project-modules.js';
export { viteAliases } from './module-aliases.js';

/**
 * The app's routes gathered from wherever it declares them, as one module of the shape the page
 * planner reads: `appText` imports and declares what the routes use and renders them as literal
 * `<Routes>` inside the app's own shell component; `entryText` renders that shell inside the
 * entry's wrappers.
 */
export interface DiscoveredRoutes {
  appText: string;
  entryText: string;
  /** The entry module, relative to the project. */
  entry: string;
  /** Modules whose route declarations went into src/app, relative to the project. */
  routeFiles: string[];
  /** The module whose component became the app's shell, if any. */
  shellFile?: string;
  notes: RouteNote[];
  /** The app used hash URLs (`/#/about`), which become plain paths. */
  hashUrls: boolean;
  /** Routes that render something, and whether any nests routes or takes a parameter. */
  routeCount: number;
  nested: boolean;
  dynamic: boolean;
  /** What the entry and the shell's module import for their effect. */
  effects: EntryEffects;
}

export type Discovery =
  | { kind: 'found'; routes: DiscoveredRoutes }
  | { kind: 'switch'; at: string }
  | { kind: 'none'; entry?: string };

const ENTRY_FALLBACKS = ['src/main.tsx', 'src/main.jsx', 'src/index.tsx', 'src/main.ts', 'src/index.jsx'];

/** The module index.html loads: `<script type="module" src="/src/main.tsx">`. */
export function entryModule(project: string): string | undefined {
  const html = path.join(project, 'index.html');
  if (fs.existsSync(html)) {
    for (const match of fs.readFileSync(html, 'utf8').matchAll(/<script\b[^>]*>/gi)) {
      if (!/type\s*=\s*["']module["']/i.test(match[0])) continue;
      const src = /src\s*=\s*["']([^"']+)["']/i.exec(match[0])?.[1];
      const relative = src?.replace(/^\.?\//, '').replace(/\/$/, '');
      // `src="/src"` names a folder's index module, as Vite resolves it.
      const candidates = relative ? [relative, ...['.tsx', '.ts', '.jsx', '.js'].flatMap((ext) => [relative + ext, `${relative}/index${ext}`])] : [];
      const found = candidates.find((candidate) => /\.[jt]sx?$/.test(candidate) && fs.statSync(path.join(project, candidate), { throwIfNoEntry: false })?.isFile());
      if (found) return found;
    }
  }
  return ENTRY_FALLBACKS.find((candidate) => fs.existsSync(path.join(project, candidate)));
}

/** Every alias the project's sources may use: tsconfig `paths`, then vite.config's `resolve.alias`. */
export function projectAliases(project: string, compilerOptions: Record<string, unknown>): ModuleAlias[] {
  return [...tsconfigAliases(compilerOptions), ...viteAliases(project)].sort((a, b) => b.find.length - a.find.length);
}

/**
 * The project's modules as the run reads them: the route discovery, the entry's effects and the
 * server check parse each file once between them. Held until `forgetProjectModules`, as every
 * parsed module is held with them.
 */
export function projectModules(project: string, compilerOptions: Record<string, unknown>): ProjectModules {
  const key = projectKey(project, compilerOptions);
  let modules = sharedModules.get(key);
  if (!modules) {
    const baseUrl = typeof compilerOptions.baseUrl === 'string' ? path.posix.normalize(compilerOptions.baseUrl).replace(/^\.\/|\/$/g, '') || '.' : undefined;
    modules = new ProjectModules(project, projectAliases(project, compilerOptions), baseUrl);
    sharedModules.set(key, modules);
  }
  return modules;
}

/** Lets the parsed modules go once nothing of the run reads them any more. */
export function forgetProjectModules(project: string, compilerOptions: Record<string, unknown>): void {
  sharedModules.delete(projectKey(project, compilerOptions));
}

const sharedModules = new Map<string, ProjectModules>();
const projectKey = (project: string, compilerOptions: Record<string, unknown>) => `${path.resolve(project)}\0${JSON.stringify(compilerOptions)}`;

/** Finds the app's router from its entry and gathers its routes; a module that does not parse throws, naming its file. */
export function discoverRoutes(project: string, compilerOptions: Record<string, unknown> = {}): Discovery {
  // The pre-flight and the route pass both ask; the source is only read, so one reading serves both.
  const key = projectKey(project, compilerOptions);
  let found = discoveries.get(key);
  if (!found) {
    found = discover(project, compilerOptions);
    discoveries.set(key, found);
  }
  return found;
}

const discoveries = new Map<string, Discovery>();

function discover(project: string, compilerOptions: Record<string, unknown>): Discovery {
  const entry = entryModule(project);
  if (!entry) return { kind: 'none' };
  const modules = projectModules(project, compilerOptions);
  const entryModuleSource = modules.load(entry);
  const rendered = entryModuleSource && renderedElement(entryModuleSource);
  if (!entryModuleSource || !rendered) return { kind: 'none', entry };
  const values = new StaticValues(modules);
  const finder = new RouterFinder(values);
  const found = finder.find(entryModuleSource, rendered);
  if (!found) return { kind: 'none', entry };
  if (found.root.kind === 'switch') return { kind: 'switch', at: `${found.root.module.file}:${found.root.node.loc?.start.line ?? 0}` };

  const names = new SharedNames(values);
  const reader = new RouteTreeReader(values, names, finder);
  const routes = reader.read(found.root);
  const routesName = names.importName('package:react-router-dom', 'react-router-dom', 'Routes', 'Routes');
  const routeName = names.importName('package:react-router-dom', 'react-router-dom', 'Route', 'Route');
  const routesJsx = `<${routesName}>\n${routes.map((route) => routeJsx(route, routeName, '  ')).join('\n')}\n</${routesName}>`;

  const shell = found.into;
  let shellName = 'App';
  let shellText: string;
  if (shell) {
    shellName = names.claimLocal(shell.module, shell.name);
    const hop = shell.path.hop;
    const edits: Replacement[] = [{ start: startOf(hop), end: endOf(hop), text: routesJsx }, ...routeOnlyConstants(shell.declaration, hop)];
    shellText = shellDeclaration(names, shell, edits);
  } else {
    shellName = names.importName('synthesized:App', './App', 'default', 'App');
    names.imports.pop();
    shellText = `function ${shellName}() {\n  return (\n    ${routesJsx.split('\n').join('\n    ')}\n  );\n}`;
  }
  const wrapperText = names.codeText(entryModuleSource, rendered, new Map(), [{ start: startOf(found.hop), end: endOf(found.hop), text: `<${shellName} />` }]);
  const importText = names.imports.map(importLine).join('\n');
  const appText = [importText, '', ...names.locals.map((local) => local.text), '', shellText, '', `export default ${shellName};`, ''].join('\n');
  const entryText = [`import ${shellName} from './App';`, importText, '', `createRoot(document.getElementById('root')!).render(\n  ${wrapperText}\n);`, ''].join('\n');
  return {
    kind: 'found',
    routes: {
      appText,
      entryText,
      entry,
      routeFiles: [...new Set([entry, ...(shell ? [shell.module.file] : []), ...reader.files, ...values.dataFiles])].sort(),
      shellFile: shell?.module.file,
      notes: reader.notes,
      hashUrls: reader.hashUrls || usesHashRouter(entryModuleSource.text, found),
      routeCount: countRoutes(routes),
      nested: someRoute(routes, (route) => route.children.length > 0),
      dynamic: someRoute(routes, (route) => route.path?.includes(':') ?? false),
      effects: entryEffects(modules, [entryModuleSource, ...(shell ? [shell.module] : [])]),
    },
  };
}

/**
 * The shell's own constants that only fed the routes (`const routes = [...authRoutes]` before
 * `useRoutes(routes)`): they go with the hook, or the shell would still import every route module.
 */
function routeOnlyConstants(component: AnyNode, hop: AnyNode): Replacement[] {
  const fn = component.type === 'VariableDeclarator' ? component.init : component;
  if (hop.type !== 'CallExpression' || fn?.body?.type !== 'BlockStatement') return [];
  const used = new Map<string, number>();
  visit(fn.body, (node) => {
    if (node.type === 'Identifier') used.set(node.name, (used.get(node.name) ?? 0) + 1);
  });
  const fed = new Set<string>();
  visit(hop.arguments, (node) => {
    if (node.type === 'Identifier') fed.add(node.name);
  });
  const removed: Replacement[] = [];
  for (const statement of fn.body.body) {
    const only = statement.type === 'VariableDeclaration' && statement.declarations.length === 1 ? statement.declarations[0] : undefined;
    const name = only?.id.type === 'Identifier' ? only.id.name : undefined;
    if (name && fed.has(name) && used.get(name) === 2) removed.push({ start: startOf(statement), end: endOf(statement), text: '' });
  }
  return removed;
}

function shellDeclaration(names: SharedNames, shell: NonNullable<RouterPath['into']>, edits: Replacement[]): string {
  const declaration = shell.declaration;
  const text = names.codeText(shell.module, declaration, new Map(), edits);
  if (declaration.type === 'VariableDeclarator') return `const ${text};`;
  if (declaration.type === 'FunctionDeclaration') return text;
  return `const ${names.claimLocal(shell.module, shell.name)} = ${text};`;
}

function routeJsx(route: FoundRoute, routeName: string, indent: string): string {
  const attributes: string[] = [];
  if (route.index) attributes.push('index');
  if (route.path !== undefined) attributes.push(route.path.includes('"') ? `path={${quoted(route.path)}}` : `path="${route.path}"`);
  if (route.element) attributes.push(`element={${route.element}}`);
  if (route.errorElement) attributes.push(`errorElement={${route.errorElement}}`);
  const open = `${indent}<${routeName}${attributes.length ? ` ${attributes.join(' ')}` : ''}`;
  if (route.children.length === 0) return `${open} />`;
  const children = route.children.map((child) => routeJsx(child, routeName, `${indent}  `)).join('\n');
  return `${open}>\n${children}\n${indent}</${routeName}>`;
}

const MERGED_STYLESHEETS = new Set(['src/index.css', 'src/App.css']);
const STYLESHEET = /\.(css|scss|sass|less)$/;

/**
 * What the entry (and the module of the app's shell) import only for their effect, as the Next.js
 * app must load it: stylesheets, for the root layout to import (`@/app/styles/index.css`, or a
 * package's own); any other module, which the entry ran at start and which now needs a hand.
 */
export interface EntryEffects {
  stylesheets: string[];
  imports: Array<{ at: string; specifier: string }>;
}

function entryEffects(modules: ProjectModules, sources: SourceModule[]): EntryEffects {
  const effects: EntryEffects = { stylesheets: [], imports: [] };
  for (const source of sources) {
    for (const statement of source.program.body) {
      if (statement.type !== 'ImportDeclaration' || statement.specifiers?.length || statement.importKind === 'type') continue;
      const specifier = String(statement.source.value);
      const file = modules.modulePath(source.file, specifier);
      if (!STYLESHEET.test(specifier)) effects.imports.push({ at: `${source.file}:${statement.loc?.start.line ?? 0}`, specifier });
      else if (file === undefined) effects.stylesheets.push(specifier);
      else if (!MERGED_STYLESHEETS.has(file) && file.startsWith('src/')) effects.stylesheets.push(`@/${file.slice(4)}`);
    }
  }
  effects.stylesheets = [...new Set(effects.stylesheets)];
  return effects;
}

/** The effects of the given project modules (the entry, App.tsx), those that exist and parse. */
export function readEntryEffects(project: string, compilerOptions: Record<string, unknown>, files: ReadonlyArray<string | undefined>): EntryEffects {
  const modules = projectModules(project, compilerOptions);
  const sources = files.flatMap((file) => {
    try {
      const module = file && fs.existsSync(path.join(project, file)) ? modules.load(file) : undefined;
      return module ? [module] : [];
    } catch {
      // A module that does not parse fails the route pass in its own words.
      return [];
    }
  });
  return entryEffects(modules, sources);
}

function importLine(entry: { name: string; source: string; imported: string; typeOnly: boolean }): string {
  const from = quoted(entry.source);
  if (entry.imported === 'default') return `import ${entry.name} from ${from};`;
  if (entry.imported === '*') return `import * as ${entry.name} from ${from};`;
  const specifier = entry.imported === entry.name ? entry.name : `${entry.imported} as ${entry.name}`;
  return `import ${entry.typeOnly ? 'type ' : ''}{ ${specifier} } from ${from};`;
}

function someRoute(routes: FoundRoute[], test: (route: FoundRoute) => boolean): boolean {
  return routes.some((route) => test(route) || someRoute(route.children, test));
}

function countRoutes(routes: FoundRoute[]): number {
  return routes.reduce((count, route) => count + (route.element !== undefined ? 1 : 0) + countRoutes(route.children), 0);
}

/** Whether a module on the way from the entry to the routes renders a `<HashRouter>`. */
function usesHashRouter(entryText: string, found: RouterPath): boolean {
  const texts = [entryText];
  for (let step: RouterPath | undefined = found; step?.into; step = step.into.path) texts.push(step.into.module.text);
  return texts.some((text) => /<HashRouter\b/.test(text));
}
