import type { ASTPath, Collection, ImportDeclaration } from 'jscodeshift';
import type { ProjectModules } from './discover/project-modules.js';
import { findAll, findEach, type Search } from '../transforms/lib/find-all.js';
import { parserForExtension } from '../transforms/lib/parser-for-extension.js';
import { scopeDeclaring } from '../transforms/lib/scope-declaring.js';

const j = parserForExtension('tsx');

/** Why a module cannot render on the server: the first place it touches the browser, or what cannot be followed. */
export interface UnsafeRead {
  /** Relative to the project, posix. */
  file: string;
  line: number;
  what: string;
}

// Globals that exist only in the browser, or differ there: a read of one while a module loads or a
// component renders fails on the server or renders other markup than the browser's first render.
const BROWSER_GLOBALS = new Set([
  'window', 'document', 'localStorage', 'sessionStorage', 'navigator', 'location', 'history', 'matchMedia',
  'innerWidth', 'innerHeight', 'outerWidth', 'outerHeight', 'screen', 'devicePixelRatio', 'self', 'indexedDB',
  'getComputedStyle', 'requestAnimationFrame', 'IntersectionObserver', 'ResizeObserver', 'MutationObserver',
  'alert', 'confirm', 'prompt', 'Notification',
]);

// Calls whose value differs between the server's render and the browser's: [object, method].
const VARYING_CALLS: ReadonlyArray<[string, string]> = [
  ['Date', 'now'], ['Math', 'random'], ['crypto', 'randomUUID'], ['crypto', 'getRandomValues'], ['performance', 'now'],
];

// Packages that touch window or document as soon as they are imported, so no module that imports
// them can load on the server. Short on purpose: a package not listed is taken to load anywhere.
const BROWSER_PACKAGES = new Set([
  'leaflet', 'react-leaflet', // map: reads window at import
  'mapbox-gl', 'maplibre-gl', // map: WebGL and window at import
  'quill', 'react-quill', // editor: document at import
  'apexcharts', 'react-apexcharts', // charts: window at import
  'lottie-web', 'lottie-react', // animation: document at import
  'hammerjs', // touch gestures: window at import
  'pdfjs-dist', // PDF viewer: DOMMatrix and workers at import
]);

// Calls that run the function given to them later (an effect, a timer, a handler), never during render.
const DEFERRING_CALLEES = new Set([
  'useEffect', 'useLayoutEffect', 'useInsertionEffect', 'useCallback', 'setTimeout', 'setInterval',
  'requestAnimationFrame', 'queueMicrotask', 'addEventListener', 'then', 'catch', 'finally', 'subscribe', 'on',
]);
// Calls that run the function given to them at once (or whose first value is taken during render).
const RENDERING_CALLEES = new Set([
  'useState', 'useMemo', 'useReducer', 'useSyncExternalStore', 'map', 'filter', 'forEach', 'reduce', 'find',
  'some', 'every', 'sort', 'flatMap', 'findIndex', 'memo', 'forwardRef', 'lazy',
]);

// What the text must hold for each search to find anything (an escape can spell any name).
const BROWSER_GLOBAL_TEXT = new RegExp(`\\b(${[...BROWSER_GLOBALS].join('|')})\\b`);
const VARYING_TEXT = new RegExp(`\\b(${[...new Set(VARYING_CALLS.map(([object]) => object)), 'Date'].join('|')})\\b`);
const DYNAMIC_IMPORT_TEXT = /\bimport\s*(\(|\/[*/])/;

const CODE_MODULE = /\.[cm]?[jt]sx?$/;
// Hooks of React Router and Next.js that read the URL being shown.
const URL_HOOK = /\b(useLocation|usePathname|useParams|useMatch|useSearchParams)\s*\(/;

interface ModuleFacts {
  /** The module's own first unsafe read, at load or in render. */
  unsafe?: UnsafeRead;
  /** Its functions that read the browser when called, by name, for calls from other modules. */
  readingFunctions: Map<string, UnsafeRead>;
  /** Project modules it imports, with the names it imports from each. */
  imports: Array<{ file: string; names: Array<{ local: string; imported: string }> }>;
  usesSearchParams: boolean;
  /** The first place the module reads the URL's path or parameters, if any. */
  readsUrl?: UnsafeRead;
}

/** Decides, from what its modules do, whether a page, layout or the providers can render on the server. */
export class ServerSafety {
  private readonly modules: ProjectModules;
  private readonly facts = new Map<string, ModuleFacts>();
  private readonly verdicts = new Map<string, UnsafeRead | null>();
  /** Whether a module loads one that reads the search parameters, for the modules a search has settled. */
  private readonly searchParamsReach = new Map<string, boolean>();

  /** `modules` may be the run's own, already holding what the route discovery parsed. */
  constructor(modules: ProjectModules) {
    this.modules = modules;
  }

  /** The first unsafe read in what `specifier` (as src/App.tsx or the entry imports it) loads, or undefined when all is safe. */
  check(specifier: string, fromFile = 'src/App.tsx'): UnsafeRead | undefined {
    if (!isLocal(specifier, this.modules, fromFile)) {
      return isBrowserPackage(specifier) ? { file: fromFile, line: 1, what: `imports ${specifier}, which needs the browser` } : undefined;
    }
    const file = this.modules.resolve(fromFile, specifier);
    if (!file) return { file: fromFile, line: 1, what: `imports ${specifier}, which could not be followed` };
    return this.verdict(file);
  }

  /** Whether any module `specifier` loads reads the URL's search parameters. */
  usesSearchParams(specifier: string, fromFile = 'src/App.tsx'): boolean {
    const file = isLocal(specifier, this.modules, fromFile) ? this.modules.resolve(fromFile, specifier) : undefined;
    if (!file) return false;
    // Depth first, settling modules as it goes, so that each module is searched once for all pages. A
    // module that loads one still being searched (an import cycle) is settled with the first of its cycle.
    const order = new Map<string, number>();
    const unsettled: string[] = [];
    let found = false;
    const visit = (current: string): number => {
      const known = this.searchParamsReach.get(current);
      if (known !== undefined) {
        found ||= known;
        return Infinity;
      }
      const entered = order.get(current);
      if (entered !== undefined) return entered;
      const own = order.size;
      order.set(current, own);
      unsettled.push(current);
      const facts = this.factsOf(current);
      found = facts.usesSearchParams;
      let earliest = own;
      for (const next of facts.imports) {
        if (found) break;
        earliest = Math.min(earliest, visit(next.file));
      }
      // Every module on the path to a use loads it; the others of a cycle wait for the search to reach them.
      if (found) this.searchParamsReach.set(current, true);
      else if (earliest === own) {
        let settled: string;
        do {
          settled = unsettled.pop()!;
          this.searchParamsReach.set(settled, false);
        } while (settled !== current);
      }
      return earliest;
    };
    visit(file);
    return found;
  }

  /**
   * The first read of the URL (its path, parameters or search) in what `specifier` loads. The
   * not-found page is rendered once for every unknown path, so on the server it cannot know the one
   * the browser shows: such a read would make the browser's first render differ from the server's.
   */
  readsUrl(specifier: string, fromFile = 'src/App.tsx'): UnsafeRead | undefined {
    const file = isLocal(specifier, this.modules, fromFile) ? this.modules.resolve(fromFile, specifier) : undefined;
    if (!file) return undefined;
    const seen = new Set<string>();
    const visit = (current: string): UnsafeRead | undefined => {
      if (seen.has(current)) return undefined;
      seen.add(current);
      const facts = this.factsOf(current);
      if (facts.readsUrl) return facts.readsUrl;
      for (const next of facts.imports) {
        const found = visit(next.file);
        if (found) return found;
      }
      return undefined;
    };
    return visit(file);
  }

  private verdict(file: string): UnsafeRead | undefined {
    if (this.verdicts.has(file)) return this.verdicts.get(file) ?? undefined;
    // A cycle back to a module being decided adds nothing new: its own reads are judged where it started.
    this.verdicts.set(file, null);
    const facts = this.factsOf(file);
    let found = facts.unsafe;
    for (const next of facts.imports) {
      if (found) break;
      const called = next.names.map(({ imported }) => this.factsOf(next.file).readingFunctions.get(imported)).find(Boolean);
      found = this.calledInRender(file, next.names, called) ?? this.verdict(next.file);
    }
    this.verdicts.set(file, found ?? null);
    return found;
  }

  /** An imported function that reads the browser, called while this module loads or renders. */
  private calledInRender(file: string, names: Array<{ local: string; imported: string }>, read: UnsafeRead | undefined): UnsafeRead | undefined {
    if (!read) return undefined;
    const facts = this.factsOf(file);
    const module = this.modules.load(file);
    if (!module) return undefined;
    try {
      const root = j(module.program);
      for (const { local, imported } of names) {
        if (!this.factsOf(this.importedFile(facts, local) ?? '').readingFunctions.has(imported)) continue;
        if (callSites(root, local).some((site) => context(site) !== 'deferred' && !context(site).startsWith('helper:'))) return read;
      }
      return undefined;
    } finally {
      this.modules.forget(file);
    }
  }

  private importedFile(facts: ModuleFacts, local: string): string | undefined {
    return facts.imports.find((entry) => entry.names.some((name) => name.local === local))?.file;
  }

  private factsOf(file: string): ModuleFacts {
    const known = this.facts.get(file);
    if (known) return known;
    const facts = this.readFacts(file);
    this.facts.set(file, facts);
    return facts;
  }

  /**
   * A module's facts hold all the checks ask of it but one (a call of an imported reading function,
   * looked up again in its tree): the tree itself is let go, so the project's trees are never all
   * held at once.
   */
  private readFacts(file: string): ModuleFacts {
    try {
      return this.readFactsOfTree(file);
    } finally {
      if (file) this.modules.forget(file);
    }
  }

  private readFactsOfTree(file: string): ModuleFacts {
    const facts: ModuleFacts = { readingFunctions: new Map(), imports: [], usesSearchParams: false };
    if (!file || !CODE_MODULE.test(file)) return facts;
    let module;
    try {
      module = this.modules.load(file);
    } catch {
      facts.unsafe = { file, line: 1, what: 'does not parse, so what it does cannot be told' };
      return facts;
    }
    if (!module) return facts;
    facts.usesSearchParams = module.text.includes('useSearchParams');
    const urlRead = URL_HOOK.exec(module.text);
    if (urlRead) {
      const line = module.text.slice(0, urlRead.index).split('\n').length;
      facts.readsUrl = { file, line, what: `reads the URL (${urlRead[1]}), which the not-found page, rendered once for every unknown path, does not know on the server` };
    }
    const root = j(module.program);
    const imports = new Map<string, ModuleFacts['imports'][number]>();
    const importUnsafe = (specifier: string, line: number): UnsafeRead | undefined => {
      if (!isLocal(specifier, this.modules, file)) {
        return isBrowserPackage(specifier) ? { file, line, what: `imports ${specifier}, which needs the browser` } : undefined;
      }
      const target = this.modules.resolve(file, specifier);
      if (!target) {
        // Stylesheets, images and data files load anywhere; a code module that is not there cannot be followed.
        // A `?raw` or `?url` import gets a stand-in that exports a string.
        const asset = /\.[a-z0-9]+$/i.test(specifier) && !CODE_MODULE.test(specifier);
        return asset || /\?(?:raw|url)$/.test(specifier) ? undefined : { file, line, what: `imports ${specifier}, which could not be followed` };
      }
      if (!imports.has(target)) imports.set(target, { file: target, names: [] });
      return undefined;
    };
    // Imports stand at the top level, or in a TypeScript module block, which only `module` or `namespace` opens.
    const importDeclarations = /\b(module|namespace)\b|\\u/.test(module.text)
      ? findAll(root, j.ImportDeclaration).nodes()
      : module.program.body.filter((statement): statement is ImportDeclaration => statement.type === 'ImportDeclaration');
    importDeclarations.forEach((node) => {
      if ((node as { importKind?: string }).importKind === 'type') return;
      const specifier = String(node.source.value);
      facts.unsafe ??= importUnsafe(specifier, node.loc?.start.line ?? 1);
      const target = isLocal(specifier, this.modules, file) ? this.modules.resolve(file, specifier) : undefined;
      const entry = target ? imports.get(target) : undefined;
      for (const item of node.specifiers ?? []) {
        const imported = item.type === 'ImportSpecifier' ? String(item.imported.name) : item.type === 'ImportDefaultSpecifier' ? 'default' : '*';
        entry?.names.push({ local: String(item.local?.name), imported });
      }
    });
    // Re-exports and dynamic imports load modules too.
    const hits = searchModule(root, module.text);
    for (const { node } of [...hits.reExports, ...hits.exportsAll]) {
      facts.unsafe ??= importUnsafe(String(node.source.value), node.loc?.start.line ?? 1);
    }
    for (const { node } of hits.dynamicImports) {
      const [argument] = node.arguments;
      if (argument && (argument.type === 'StringLiteral' || argument.type === 'Literal')) {
        facts.unsafe ??= importUnsafe(String((argument as { value: unknown }).value), node.loc?.start.line ?? 1);
      }
    }
    facts.imports = [...imports.values()];

    const reads = browserReads(hits, file);
    const helperReads = new Map<string, UnsafeRead>();
    for (const { path, read } of reads) {
      const where = context(path);
      if (where === 'deferred') continue;
      if (where.startsWith('helper:')) {
        const name = where.slice('helper:'.length);
        if (!helperReads.has(name)) helperReads.set(name, read);
      } else {
        facts.unsafe ??= read;
      }
    }
    // A helper that reads is as unsafe as a read where it is called: follow its calls until nothing changes.
    for (let changed = true; changed && !facts.unsafe; ) {
      changed = false;
      for (const [name, read] of [...helperReads]) {
        for (const site of callSites(root, name)) {
          const where = context(site);
          if (where === 'deferred') continue;
          if (!where.startsWith('helper:')) {
            facts.unsafe ??= read;
          } else if (!helperReads.has(where.slice('helper:'.length))) {
            helperReads.set(where.slice('helper:'.length), read);
            changed = true;
          }
        }
      }
    }
    facts.readingFunctions = helperReads;
    return facts;
  }
}

function isLocal(specifier: string, modules: ProjectModules, fromFile: string): boolean {
  return modules.modulePath(fromFile, specifier) !== undefined;
}

function isBrowserPackage(specifier: string): boolean {
  const parts = specifier.split('/');
  return BROWSER_PACKAGES.has(specifier.startsWith('@') ? parts.slice(0, 2).join('/') : parts[0]);
}

/** What the server check looks for in a module's tree, each found in tree order. */
interface ModuleHits {
  /** `export { ... } from`. */
  reExports: ASTPath<any>[];
  exportsAll: ASTPath<any>[];
  dynamicImports: ASTPath<any>[];
  /** Identifiers named like a browser global. */
  globals: ASTPath<any>[];
  /** Calls of a method of a named object (`Math.random()`). */
  memberCalls: ASTPath<any>[];
  /** `new Date` with any arguments. */
  dates: ASTPath<any>[];
}

const isDynamicImport = (node: { callee: { type: string } }) => node.callee.type === 'Import';
const isMemberCall = (node: { callee: { type: string } }) => node.callee.type === 'MemberExpression';
const isNewDate = (node: { callee: { type: string; name?: string } }) => node.callee.type === 'Identifier' && node.callee.name === 'Date';

/**
 * The searches of a module, in one walk of its tree; each runs only where the text can hold what it
 * finds (an escape can spell any name), and there is no walk where none can.
 */
function searchModule(root: Collection, text: string): ModuleHits {
  const hits: ModuleHits = { reExports: [], exportsAll: [], dynamicImports: [], globals: [], memberCalls: [], dates: [] };
  const escaped = /\\u/.test(text);
  const wanted: Array<[keyof ModuleHits, Search]> = [];
  if (escaped || /\bexport\b/.test(text)) {
    wanted.push(['reExports', { type: j.ExportNamedDeclaration, filter: (node: { source?: unknown }) => Boolean(node.source) }], ['exportsAll', { type: j.ExportAllDeclaration }]);
  }
  if (escaped || DYNAMIC_IMPORT_TEXT.test(text)) wanted.push(['dynamicImports', { type: j.CallExpression, filter: isDynamicImport }]);
  if (escaped || BROWSER_GLOBAL_TEXT.test(text)) wanted.push(['globals', { type: j.Identifier, filter: (node: { name: string }) => BROWSER_GLOBALS.has(node.name) }]);
  if (escaped || VARYING_TEXT.test(text)) {
    wanted.push(['memberCalls', { type: j.CallExpression, filter: isMemberCall }], ['dates', { type: j.NewExpression, filter: isNewDate }]);
  }
  if (wanted.length === 0) return hits;
  findEach(root, wanted.map(([, search]) => search)).forEach((found, i) => (hits[wanted[i][0]] = found.paths()));
  return hits;
}

/** Every read of a browser global that no local binding shadows, and every call whose value varies. */
function browserReads(hits: ModuleHits, file: string): Array<{ path: ASTPath; read: UnsafeRead }> {
  const found: Array<{ path: ASTPath; read: UnsafeRead }> = [];
  const at = (path: ASTPath, what: string) => ({ path, read: { file, line: (path.node as { loc?: { start: { line: number } } }).loc?.start.line ?? 1, what } });
  for (const path of hits.globals) {
    const name = path.node.name;
    if (!isReference(path)) continue;
    if (scopeDeclaring(path, name)) continue;
    found.push(at(path, `reads ${name}`));
  }
  for (const path of hits.memberCalls) {
    const { callee } = path.node;
    if (callee.type !== 'MemberExpression' || callee.object.type !== 'Identifier' || callee.property.type !== 'Identifier') continue;
    const object = callee.object.name;
    const method = callee.property.name;
    if (VARYING_CALLS.some(([o, m]) => o === object && m === method) && !scopeDeclaring(path, object)) {
      found.push(at(path, `calls ${object}.${method}(), which differs between server and browser`));
    }
  }
  for (const path of hits.dates) {
    if (path.node.arguments.length === 0 && !scopeDeclaring(path, 'Date')) {
      found.push(at(path, 'takes new Date(), which differs between server and browser'));
    }
  }
  return found.sort((a, b) => a.read.line - b.read.line);
}

/** Whether the identifier reads a binding: not a property name, a key or a declaration of its own. */
function isReference(path: ASTPath): boolean {
  const parent = (path.parent as ASTPath | null)?.node as unknown as Record<string, unknown> | undefined;
  if (!parent) return false;
  switch (parent.type) {
    case 'MemberExpression':
    case 'OptionalMemberExpression':
      return parent.property !== path.node || parent.computed === true;
    case 'ObjectProperty':
    case 'ObjectMethod':
    case 'ClassProperty':
    case 'ClassMethod':
    case 'TSPropertySignature':
      return parent.key !== path.node || parent.computed === true || (parent.shorthand === true && parent.type === 'ObjectProperty');
    case 'ImportSpecifier':
    case 'ImportDefaultSpecifier':
    case 'ImportNamespaceSpecifier':
    case 'ExportSpecifier':
    case 'JSXAttribute':
    case 'JSXClosingElement':
    case 'TSTypeReference':
    case 'TSQualifiedName':
    case 'LabeledStatement':
    case 'BreakStatement':
    case 'ContinueStatement':
      return false;
    default:
      return true;
  }
}

/** Where the function called `name` is called, or handed to a hook that calls it during render. */
function callSites(root: Collection, name: string): ASTPath[] {
  const sites: ASTPath[] = [];
  const mayCall = (node: { callee: { type: string; name?: string }; arguments: Array<{ type: string; name?: string }> }) =>
    (node.callee.type === 'Identifier' && node.callee.name === name) || node.arguments.some((arg) => arg.type === 'Identifier' && arg.name === name);
  findAll(root, j.CallExpression, mayCall).forEach((path) => {
    const { callee, arguments: args } = path.node;
    if (callee.type === 'Identifier' && callee.name === name) sites.push(path);
    else if (calleeName(path.node) && RENDERING_CALLEES.has(calleeName(path.node)!) && args.some((arg) => arg.type === 'Identifier' && arg.name === name)) {
      sites.push(path);
    }
  });
  return sites;
}

function calleeName(node: unknown): string | undefined {
  const { callee } = node as { callee: { type: string; name?: string; property?: { type: string; name?: string } } };
  if (callee.type === 'Identifier') return callee.name;
  if (callee.type === 'MemberExpression' && callee.property?.type === 'Identifier') return callee.property.name;
  return undefined;
}

const FUNCTION_TYPES = new Set(['FunctionDeclaration', 'FunctionExpression', 'ArrowFunctionExpression', 'ObjectMethod', 'ClassMethod', 'ClassPrivateMethod']);

/**
 * When the code at `path` runs: 'load' while the module loads, 'render' while a component or hook
 * renders, 'deferred' later (an effect, a handler, a timer), or 'helper:name' when the function
 * `name` is called.
 */
function context(path: ASTPath): string {
  for (let current: ASTPath | null = path; current; current = current.parent as ASTPath | null) {
    const node = current.node;
    if (!FUNCTION_TYPES.has(node.type)) continue;
    const parentPath = current.parent as ASTPath | null;
    const parent = parentPath?.node as unknown as Record<string, unknown> | undefined;
    if (!parent) return 'load';
    if (parent.type === 'CallExpression' && (parent.arguments as unknown[]).includes(node)) {
      const name = calleeName(parent);
      if (name && DEFERRING_CALLEES.has(name)) return 'deferred';
      if (name && RENDERING_CALLEES.has(name)) continue;
      // A function handed to anything else may run at once: judged as the code around it.
      continue;
    }
    if (parent.type === 'JSXExpressionContainer') {
      const attribute = (parentPath!.parent as ASTPath | null)?.node as { type: string; name?: { name?: string } } | undefined;
      if (attribute?.type === 'JSXAttribute' && /^on[A-Z]/.test(String(attribute.name?.name ?? ''))) return 'deferred';
      continue;
    }
    if (parent.type === 'ExportDefaultDeclaration') return 'render';
    if (node.type === 'ClassMethod' || node.type === 'ClassPrivateMethod') {
      const key = (node as { key?: { name?: string } }).key?.name;
      if (key === 'render' || key === 'constructor') continue;
      return 'deferred';
    }
    const name = functionName(current);
    if (!name) return 'deferred';
    if (/^[A-Z]/.test(name) || /^use[A-Z0-9]/.test(name)) return 'render';
    return `helper:${name}`;
  }
  return 'load';
}

/** The name a function is declared or assigned under, if any. */
function functionName(path: ASTPath): string | undefined {
  const node = path.node as { type: string; id?: { name?: string } | null };
  if (node.type === 'FunctionDeclaration' && node.id?.name) return node.id.name;
  const parent = (path.parent as ASTPath | null)?.node as { type: string; id?: { type: string; name?: string } } | undefined;
  if (parent?.type === 'VariableDeclarator' && parent.id?.type === 'Identifier') return parent.id.name;
  return node.id?.name ?? undefined;
}

type LooseNode = { type: string; [field: string]: any };

/**
 * What a declaration App.tsx carries into the generated modules reads of the browser while it loads
 * or renders, by name (`window`, `new Date()`), or undefined. Functions it only hands on (effects,
 * handlers, timers, a function kept in a variable) run later and are not looked into; those given to
 * `useState`, `useMemo` and the like run during render and are.
 */
export function firstReadInDeclaration(text: string): string | undefined {
  let program: LooseNode;
  try {
    program = j(text).get().node.program;
  } catch {
    return 'code that does not parse';
  }
  for (const statement of program.body) {
    const declaration = statement.type.startsWith('Export') && statement.declaration ? statement.declaration : statement;
    // A component's own body runs during render; anything else runs as the module loads.
    const component = declaration.type === 'VariableDeclaration' ? declaration.declarations[0]?.init : declaration;
    const found = firstRead(component && FUNCTION_TYPES.has(component.type) ? component.body : declaration);
    if (found) return found;
  }
  return undefined;
}

function firstRead(node: unknown): string | undefined {
  if (!node || typeof node !== 'object') return undefined;
  if (Array.isArray(node)) {
    for (const item of node) {
      const found = firstRead(item);
      if (found) return found;
    }
    return undefined;
  }
  const current = node as LooseNode;
  if (typeof current.type !== 'string') return undefined;
  if (FUNCTION_TYPES.has(current.type)) return undefined;
  if (current.type === 'UnaryExpression' && current.operator === 'typeof') return undefined;
  if (current.type === 'JSXAttribute' && /^on[A-Z]/.test(current.name?.name ?? '')) return undefined;
  if (current.type === 'Identifier' && BROWSER_GLOBALS.has(current.name)) return current.name;
  if (current.type === 'NewExpression' && current.callee?.type === 'Identifier' && current.callee.name === 'Date' && current.arguments.length === 0) return 'new Date()';
  if (current.type === 'MemberExpression' || current.type === 'OptionalMemberExpression') {
    const object = current.object?.type === 'Identifier' ? current.object.name : undefined;
    const property = current.property?.type === 'Identifier' ? current.property.name : undefined;
    const varying = VARYING_CALLS.find(([o, p]) => o === object && p === property);
    if (varying) return `${varying[0]}.${varying[1]}()`;
    // Only the object is read; a property's name is not a global.
    return firstRead(current.object) ?? (current.computed ? firstRead(current.property) : undefined);
  }
  if ((current.type === 'ObjectProperty' || current.type === 'Property') && !current.computed) return firstRead(current.value);
  if (current.type === 'CallExpression' || current.type === 'OptionalCallExpression') {
    const name = calleeName(current);
    const inner = firstRead(current.callee);
    if (inner) return inner;
    for (const argument of current.arguments ?? []) {
      // What a render-time call is given runs now; any other function is kept for later.
      const runsNow = FUNCTION_TYPES.has(argument.type) && name !== undefined && RENDERING_CALLEES.has(name);
      const found = runsNow ? firstRead(argument.body) : firstRead(argument);
      if (found) return found;
    }
    return undefined;
  }
  for (const [key, value] of Object.entries(current)) {
    if (key === 'loc' || key === 'start' || key === 'end' || key === 'comments' || key === 'typeAnnotation' || key === 'extra') continue;
    const found = firstRead(value);
    if (found) return found;
  }
  return undefined;
}
