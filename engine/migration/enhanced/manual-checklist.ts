import fs from 'fs-extra';
import { glob } from 'glob';
import type { ASTNode, ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import path from 'node:path';
import { parserKindOf } from '../../transforms/lib/file-extension.js';
import { parserForExtension } from '../../transforms/lib/parser-for-extension.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import { checklistMarkdown, CHECKLIST_FILE, type ChecklistEntry, type ChecklistKind } from './texts.js';
import type { FileOperations } from '../file-operations.js';
import { isVirtualModule, moduleSpecifiers } from '../lib/module-specifiers.js';
import { findAll, searchesOfUnchangedTree } from '../../transforms/lib/find-all.js';
import { CODEMOD_ROUTER_NAMES, ROUTE_PASS_NAMES, ROUTER_MODULES } from '../../transforms/lib/router-modules.js';
import { readRegularFile } from '../../kernel/read-regular-file.js';
import { ROUTER_MODULE_FILES } from '../lib/router-module-files.js';

const HELMET_MODULES = new Set(['react-helmet', 'react-helmet-async']);

/** Router exports with no Next.js counterpart: every place that uses one is listed. */
const ROUTER_NAME_KINDS: Record<string, ChecklistKind> = {
  useBlocker: 'blocker',
  unstable_useBlocker: 'blocker',
  usePrompt: 'blocker',
  unstable_usePrompt: 'blocker',
  useMatches: 'matches',
  useNavigation: 'navigation',
  useLoaderData: 'loader-data',
  useRouteLoaderData: 'loader-data',
  useActionData: 'action-data',
  useFetcher: 'fetcher',
  useFetchers: 'fetcher',
  useSubmit: 'submit',
  Form: 'router-form',
  ScrollRestoration: 'scroll-restoration',
  Await: 'await',
  createBrowserRouter: 'data-router',
  createHashRouter: 'data-router',
  createMemoryRouter: 'data-router',
  createRoutesFromElements: 'data-router',
  RouterProvider: 'data-router',
  useRoutes: 'route-hook',
};

/**
 * Router exports that the migration converts (the route pass reads the routes, the codemods turn the
 * rest into next/navigation, next/link or the compat module); any other one is listed by name, as
 * no router is mounted any more for it to work in.
 */
const CONVERTED_ROUTER_NAMES = new Set([...ROUTE_PASS_NAMES, ...CODEMOD_ROUTER_NAMES]);
const ROUTER_PACKAGES = new Set(ROUTER_MODULES);

/**
 * Where the route pass reads a data router and builds src/app from its route objects; a router
 * anywhere else (src/main.tsx, say) is left by hand.
 */
const ROUTE_PASS_FILES = new Set(['src/App.tsx', ...ROUTER_MODULE_FILES]);

/** Keys that make an object literal a route object, so its loader or action is the router's. */
const ROUTE_OBJECT_KEYS = new Set(['path', 'index', 'element', 'Component', 'lazy', 'errorElement', 'ErrorBoundary']);
const ROUTE_DATA_KEYS = new Set(['loader', 'action']);

/** Vite's import query suffixes that Next.js does not understand. */
const SUFFIX_KINDS: Record<string, ChecklistKind> = {
  url: 'url-import',
  raw: 'raw-import',
  worker: 'worker-import',
  sharedworker: 'worker-import',
  inline: 'inline-import',
};

const TEXT_PATTERNS: Array<[RegExp, ChecklistKind]> = [
  [/\bimport\.meta\.glob(?:Eager)?\b/g, 'import-glob'],
  [/\bimport\.meta\.hot\b/g, 'hot-module'],
];

interface Hit {
  kind: ChecklistKind;
  line: number;
  /** The export's name, for a router export listed by name. */
  name?: string;
}

/** The line (from 1) of each offset in `text`. */
function lineOf(text: string, offset: number): number {
  let line = 1;
  for (let at = text.indexOf('\n'); at !== -1 && at < offset; at = text.indexOf('\n', at + 1)) line += 1;
  return line;
}

/** Vite-only module texts and import.meta uses: a text test cannot mistake these. */
function findTextHits(text: string): Hit[] {
  const hits: Hit[] = [];
  for (const { specifier, offset } of moduleSpecifiers(text)) {
    const at = lineOf(text, offset);
    if (isVirtualModule(specifier)) hits.push({ kind: 'virtual-module', line: at });
    // A name may hold "?" itself; Vite's query is what follows the last one.
    const query = specifier.lastIndexOf('?');
    if (query === -1) continue;
    for (const parameter of specifier.slice(query + 1).split('&')) {
      if (Object.hasOwn(SUFFIX_KINDS, parameter)) hits.push({ kind: SUFFIX_KINDS[parameter], line: at });
    }
  }
  for (const [pattern, kind] of TEXT_PATTERNS) {
    for (const match of text.matchAll(pattern)) hits.push({ kind, line: lineOf(text, match.index) });
  }
  return hits;
}

// The import clauses of the router modules, up to `from`, never running into another import.
const ROUTER_IMPORT = /\bimport\s+((?:(?!\bimport\b)[^;])*?)\s*from\s*['"]react-router(?:-dom|\/dom)?['"]/g;

/** Whether the text imports from the router anything besides what the migration converts; errs towards yes. */
function importsUnconvertedRouterNames(text: string): boolean {
  for (const [, clause] of text.matchAll(ROUTER_IMPORT)) {
    // A default or namespace import can reach any export.
    if (!clause.includes('{')) return true;
    const names = clause.slice(clause.indexOf('{') + 1, clause.lastIndexOf('}')).split(',');
    const imported = names.map((name) => name.trim().replace(/^type\s+/, '').split(/\s+as\s+/)[0]).filter(Boolean);
    if (imported.some((name) => !CONVERTED_ROUTER_NAMES.has(name))) return true;
  }
  return false;
}

/**
 * Whether the file may hold anything that only its syntax tree can tell apart; most files that
 * use the router or Helmet use none of it, and are not parsed (useState does not match "state").
 */
function needsTree(text: string): boolean {
  if (text.includes('react-router') && (/\b(?:state|loader|action)\b/.test(text) || importsUnconvertedRouterNames(text))) {
    return true;
  }
  if (text.includes('react-helmet') && /<title\b|\btitle=/.test(text)) return true;
  return /\b(?:loader|action)\b/.test(text) && /\b(?:element|Component|lazy)\b/.test(text);
}

interface Imports {
  /** Local name → imported name, for the named imports of the modules. */
  named: Map<string, string>;
  /** Local names of `import * as X`. */
  namespaces: Set<string>;
  declarations: Map<string, ASTNode>;
}

function importsFrom(j: JSCodeshift, find: TreeScan['find'], modules: Set<string>): Imports {
  const found: Imports = { named: new Map(), namespaces: new Set(), declarations: new Map() };
  find(j.ImportDeclaration).forEach(({ node }) => {
    if (typeof node.source.value !== 'string' || !modules.has(node.source.value)) return;
    // Types vanish from the built code and still resolve while the package stays.
    if ((node as { importKind?: string }).importKind === 'type') return;
    for (const specifier of node.specifiers ?? []) {
      const local = specifier.local?.name;
      if (typeof local !== 'string' || (specifier as { importKind?: string }).importKind === 'type') continue;
      if (specifier.type === 'ImportNamespaceSpecifier') found.namespaces.add(local);
      if (specifier.type !== 'ImportSpecifier') continue;
      const imported = specifier.imported as { name?: string; value?: string };
      found.named.set(local, imported.name ?? imported.value ?? local);
      found.declarations.set(local, node);
    }
  });
  return found;
}

/** Locals bound to one export of the modules, whatever they were renamed to. */
const localsOf = (imports: Imports, exported: string) =>
  new Set([...imports.named].filter(([, name]) => name === exported).map(([local]) => local));

/** Whether the identifier at `path` reads the binding: not a property name, an import or a closing tag. */
function isReference(path: ASTPath): boolean {
  const { node, parent } = path as ASTPath & { parent: ASTPath | null };
  const container = parent?.node as Record<string, unknown> | undefined;
  if (!container) return false;
  switch (container.type) {
    case 'ImportSpecifier':
    case 'ImportDefaultSpecifier':
    case 'ImportNamespaceSpecifier':
    case 'JSXClosingElement':
    case 'JSXAttribute':
      return false;
    case 'MemberExpression':
    case 'OptionalMemberExpression':
      return container.property !== node || container.computed === true;
    case 'ObjectProperty':
    case 'ObjectMethod':
    case 'ClassProperty':
      return container.key !== node || container.computed === true || container.shorthand === true;
    default:
      return true;
  }
}

const lineOfNode = (node: ASTNode) => (node as { loc?: { start: { line: number } } }).loc?.start.line;

function keyName(property: unknown): string | undefined {
  const { key, computed } = property as { key?: { type: string; name?: string; value?: unknown }; computed?: boolean };
  if (!key || computed) return undefined;
  if (key.type === 'Identifier') return key.name;
  return typeof key.value === 'string' ? key.value : undefined;
}

/** A JSX child or attribute value that always gives the same text. */
function isStaticText(node: { type: string; expression?: { type: string; expressions?: unknown[] } }): boolean {
  if (node.type !== 'JSXExpressionContainer') return true;
  const expression = node.expression;
  if (!expression) return true;
  if (expression.type === 'StringLiteral' || expression.type === 'JSXEmptyExpression') return true;
  return expression.type === 'TemplateLiteral' && (expression.expressions ?? []).length === 0;
}

/** What the finders over one parsed file share. */
interface TreeScan {
  j: JSCodeshift;
  root: Collection;
  /** The searches of `root`, in one walk of it. */
  find: ReturnType<typeof searchesOfUnchangedTree>;
  router: Imports;
  add(kind: ChecklistKind, node: ASTNode, name?: string): void;
}

/** Opening tags of the elements bound to `locals`. */
function openingTagsOf({ j, find }: TreeScan, locals: Set<string>) {
  return find(j.JSXOpeningElement)
    .filter(({ node }) => node.name.type === 'JSXIdentifier' && locals.has(node.name.name));
}

function attributesNamed(node: { attributes?: unknown[] }, names: readonly string[]): ASTNode[] {
  return (node.attributes ?? []).filter((attribute) => {
    const { type, name } = attribute as { type: string; name?: { type: string; name?: string } };
    return type === 'JSXAttribute' && name?.type === 'JSXIdentifier' && names.includes(name.name ?? '');
  }) as ASTNode[];
}

const callsOneOf = (node: ASTNode | null | undefined, hooks: Set<string>) =>
  node?.type === 'CallExpression' && node.callee.type === 'Identifier' && hooks.has(node.callee.name);

const hasStateKey = (properties: unknown[]) => properties.some((property) => keyName(property) === 'state');

/** Router exports without a counterpart, where they are used (or imported, when never used). */
function findRouterNames({ j, root, find, router, add }: TreeScan): void {
  const report = (imported: string, node: ASTNode) => {
    if (Object.hasOwn(ROUTER_NAME_KINDS, imported)) add(ROUTER_NAME_KINDS[imported], node);
    else if (!CONVERTED_ROUTER_NAMES.has(imported)) add('router-other', node, imported);
  };
  const identifiers = router.named.size === 0 ? [] : findAll(root, j.Identifier, (node: { name: string }) => router.named.has(node.name)).paths();
  for (const [local, imported] of router.named) {
    const uses = identifiers.filter((path) => path.node.name === local && isReference(path));
    if (uses.length === 0) report(imported, router.declarations.get(local)!);
    uses.forEach(({ node }) => report(imported, node));
  }
  find(j.MemberExpression).forEach(({ node }) => {
    const { object, property } = node;
    if (object.type !== 'Identifier' || !router.namespaces.has(object.name) || property.type !== 'Identifier') return;
    report(property.name, node);
  });
}

/** Loaders and actions of <Route> elements and of route objects. */
function findRouteData(scan: TreeScan): void {
  const { j, find, router, add } = scan;
  openingTagsOf(scan, localsOf(router, 'Route')).forEach(({ node }) => {
    for (const attribute of attributesNamed(node, [...ROUTE_DATA_KEYS])) add('route-loader', attribute);
  });
  find(j.ObjectExpression).forEach(({ node }) => {
    const keys = node.properties.map(keyName);
    if (!keys.some((key) => key !== undefined && ROUTE_OBJECT_KEYS.has(key))) return;
    node.properties.forEach((property, index) => {
      if (ROUTE_DATA_KEYS.has(keys[index] ?? '')) add('route-loader', property);
    });
  });
}

/** State handed to a navigation, and read back from the location. */
function findNavigationState(scan: TreeScan): void {
  const { j, find, router, add } = scan;
  const navigateHooks = localsOf(router, 'useNavigate');
  const locationHooks = localsOf(router, 'useLocation');
  const navigators = new Set<string>();
  const locations = new Set<string>();
  find(j.VariableDeclarator).forEach(({ node }) => {
    if (callsOneOf(node.init, navigateHooks) && node.id.type === 'Identifier') navigators.add(node.id.name);
    if (!callsOneOf(node.init, locationHooks)) return;
    if (node.id.type === 'Identifier') locations.add(node.id.name);
    if (node.id.type === 'ObjectPattern' && hasStateKey(node.id.properties)) add('location-state', node);
  });
  find(j.CallExpression).forEach(({ node }) => {
    if (node.callee.type !== 'Identifier' || !navigators.has(node.callee.name)) return;
    const options = node.arguments[1];
    if (options?.type === 'ObjectExpression' && hasStateKey(options.properties)) add('navigation-state', node);
  });
  const links = new Set(['Link', 'NavLink', 'Navigate'].flatMap((name) => [...localsOf(router, name)]));
  openingTagsOf(scan, links).forEach(({ node }) => {
    for (const attribute of attributesNamed(node, ['state'])) add('navigation-state', attribute);
  });
  find(j.MemberExpression).forEach(({ node }) => {
    if (node.computed || node.property.type !== 'Identifier' || node.property.name !== 'state') return;
    const { object } = node;
    if ((object.type === 'Identifier' && locations.has(object.name)) || callsOneOf(object, locationHooks)) {
      add('location-state', node);
    }
  });
}

/** A Helmet title that changes with the data cannot become static metadata. */
function findDynamicTitles({ j, find, add }: TreeScan): void {
  const helmets = localsOf(importsFrom(j, find, HELMET_MODULES), 'Helmet');
  find(j.JSXElement).forEach((element) => {
    const opening = element.node.openingElement;
    if (opening.name.type !== 'JSXIdentifier' || !helmets.has(opening.name.name)) return;
    for (const attribute of attributesNamed(opening, ['title'])) {
      const value = (attribute as { value?: { type: string } }).value;
      if (value && !isStaticText(value)) add('dynamic-title', attribute);
    }
    findAll(j(element), j.JSXElement, { openingElement: { name: { type: 'JSXIdentifier', name: 'title' } } })
      .forEach(({ node }) => {
        if (!(node.children ?? []).every((child) => isStaticText(child))) add('dynamic-title', node);
      });
  });
}

// What the finders below look for, found in one walk of the file (they only read the tree).
const TREE_SEARCHES = (j: JSCodeshift) => [
  j.ImportDeclaration, j.MemberExpression, j.JSXOpeningElement, j.ObjectExpression, j.VariableDeclarator, j.CallExpression, j.JSXElement,
];

function findTreeHits(j: JSCodeshift, root: Collection): Hit[] {
  const hits: Hit[] = [];
  const add = (kind: ChecklistKind, node: ASTNode, name?: string) => {
    const line = lineOfNode(node);
    if (line !== undefined) hits.push({ kind, line, ...(name === undefined ? {} : { name }) });
  };
  const find = searchesOfUnchangedTree(root, TREE_SEARCHES(j));
  const scan: TreeScan = { j, root, find, router: importsFrom(j, find, ROUTER_PACKAGES), add };
  for (const find of [findRouterNames, findRouteData, findNavigationState, findDynamicTitles]) find(scan);
  return hits;
}

/**
 * What one source file leaves by hand; `file` is its path relative to the source project.
 * `routeFiles` are the files whose routes the route pass read, beyond the usual router modules.
 */
export function findChecklistEntries(text: string, file: string, routeFiles: ReadonlySet<string> = new Set()): ChecklistEntry[] {
  const hits = findTextHits(text);
  if (needsTree(text)) {
    const extension = parserKindOf(file);
    const j = parserForExtension(extension);
    let root: Collection | undefined;
    try {
      // The bare syntax tree, without what the printer keeps beside it (the text's lines, a copy of every node).
      root = j(bareParse(extension, text));
    } catch {
      // A file the parser rejects is reported by the transform pass; its text hits still count.
    }
    if (root) hits.push(...findTreeHits(j, root));
  }
  // One entry per kind and line, however many uses share the line.
  const unique = new Map<string, ChecklistEntry>();
  for (const hit of hits.sort((a, b) => a.line - b.line)) {
    if (hit.kind === 'data-router' && (ROUTE_PASS_FILES.has(file) || routeFiles.has(file))) continue;
    if (hit.kind === 'route-hook' && routeFiles.has(file)) continue;
    const key = `${hit.line} ${hit.kind} ${hit.name ?? ''}`;
    if (!unique.has(key)) unique.set(key, { ...hit, file });
  }
  return [...unique.values()];
}

/** Reads each source under src of the source project once and lists what the migration leaves by hand. */
export async function scanManualChecklist(source: string, routeFiles: ReadonlySet<string> = new Set()): Promise<ChecklistEntry[]> {
  const listing = (await glob('src/**/*.{ts,tsx,js,jsx,mjs}', { cwd: source, nodir: true })).sort();
  // Files are read several at a time, so the disk works while the texts are searched.
  const perFile = await inParallel(listing, FILES_AT_ONCE, async (relative) => {
    // A link to a missing file is listed but cannot be read: nothing to report in it.
    const text = await readRegularFile(path.join(source, relative), 'utf8').catch(() => undefined);
    return text === undefined ? [] : findChecklistEntries(text, relative.split(path.sep).join('/'), routeFiles);
  });
  return perFile.flat();
}

/** Writes the checklist of what the scan found into the target, when it found anything. */
export async function writeManualChecklist(entries: readonly ChecklistEntry[], target: string, files: FileOperations): Promise<void> {
  if (entries.length > 0) await files.write(path.join(target, CHECKLIST_FILE), checklistMarkdown(entries));
}
