import type { ASTPath, Collection, Identifier, ImportDeclaration, JSCodeshift } from 'jscodeshift';
import { bindsInStatementList, expandDestructuredLocation } from './lib/destructured-location.js';
import { holdFileHeader, restoreFileHeader } from './lib/file-header-comments.js';
import { isScriptExtension, isTypedExtension } from './lib/file-extension.js';
import { runCodemod, type OutletTarget, type TreeCodemod } from './lib/codemod-frame.js';
import { keepHashbangLineBreak } from './lib/hashbang-line-break.js';
import { insertAtModuleTop } from './lib/insert-at-module-top.js';
import { renameLinkToHref } from './lib/link-href.js';
import { rewriteNavigateCall } from './lib/navigate-calls.js';
import { buildBrowserHash, buildHookValue, buildSearchString } from './lib/location-values.js';
import { buildLinkImport, buildNamedSpecifier, buildNavigationImport } from './lib/next-imports.js';
import { isCallOf } from './lib/node-shapes.js';
import { replaceOutlets } from './lib/outlet-children.js';
import { SINGLE_QUOTE_LF } from './lib/print-options.js';
import { localNamesOf, namedImportsOf, takeReactRouterImports, type NamedImport, type RouterImports } from './lib/react-router-imports.js';
import { findRouterBindingGroups, type RouterBinding } from './lib/router-bindings.js';
import { CODEMOD_ROUTER_NAMES, isRouterModule, ROUTER_MODULES, type NavigationHook } from './lib/router-modules.js';
import { keepReplacedComments } from './lib/replaced-statement-comments.js';
import { SET_SEARCH_PARAMS_HOOK, unwrapSearchParamsPair } from './lib/search-params-tuple.js';
import { OUTLET_CONTEXT_PROVIDER, ROUTER_COMPAT_IMPORT, ROUTER_COMPAT_NAMES, ROUTER_COMPAT_TYPE_NAMES } from './templates.js';
import { errorMessage } from '../kernel/error-message.js';
import { reportTransformFailure } from './lib/report-transform-failure.js';
import { enhancedRouterFailureMessage, unsupportedExtensionMessage } from './lib/router-messages.js';
import { findAll, findEach, firstFound, searchingWithout } from './lib/find-all.js';
import { statementsNamingNone } from './lib/statements-naming-none.js';

// Nodes are read by shape; the checks above each access stand in for the toolkit's narrow types.
type AnyNode = any;

// What each React Router hook turns into on the Next.js side.
const HOOK_REPLACEMENTS: Record<NavigationHook, string[]> = {
  useNavigate: ['useRouter'],
  useParams: ['useParams'],
  useLocation: ['usePathname'],
  useSearchParams: ['useSearchParams'],
};

type LocationMember = 'hash' | 'state' | 'pathname' | 'search';
const LOCATION_MEMBERS: LocationMember[] = ['hash', 'state', 'pathname', 'search'];

// A text naming none of these has nothing for this codemod: no router import, no SEO helper, no
// `navigate` or `location` handed out by a custom hook (and no escape that could spell one).
const MAY_APPLY = /react-router|seoUtils|updatePageSEO|navigate|location|\\[ux]/;
// An escape can spell any name (`\u0075seParams`): no word test on such a text can say a name is absent.
const mayHoldEscape = (text: string) => /\\[ux]/.test(text);
// A text naming these almost always has something for it.
const SURE_SIGN = /react-router|seoUtils/;

/**
 * Rewrites React Router navigation in one TypeScript or TSX text to the Next.js App Router:
 * "next/navigation" hooks, the `Link` of "next/link", router methods and the `pathname`,
 * `searchParams` and `windowHash` values, `<Outlet />` to the layout's children (its `context` to
 * the compat provider), and `NavLink`, `Navigate`, `useMatch`, `useOutletContext` to the project's
 * compat module; it also strips the project's "seoUtils" helper.
 * Only values that come from the router's hooks are renamed: a prop or variable of the same name is not.
 */
export const routerEnhancedCodemod: TreeCodemod<RouterWork> = {
  kind: 'tree',
  name: 'router-enhanced',
  print: SINGLE_QUOTE_LF,
  accepts(file) {
    if (!isScriptExtension(file.extension)) throw new Error(unsupportedExtensionMessage(file.extension));
    return true;
  },
  // Every text but a blank one is parsed: a syntax error fails the file here.
  mustParse: (text) => text.trim() !== '',
  mayApply: (text) => text.trim() !== '' && MAY_APPLY.test(text),
  // `navigate` and `location` alone are words of many texts with no router value in them.
  weakSign: (text) => !SURE_SIGN.test(text),
  printsUnchanged: true,
  find: (j, root, file, text) =>
    hasRouterWork(j, root, text)
      ? { seoHelper: mayUseSeoHelper(text), outletSlot: file.outlets === 'slot', escaped: mayHoldEscape(text), typed: isTypedExtension(file.extension) }
      : undefined,
  mutate: (j, root, work) => rewrite(j, root, work),
  untouched: (work) => work.untouched ?? new Set(),
  apart: {
    worthAsking: mostlyApart,
    statements: statementsApartBeforeRewrite,
  },
  fail(error, text, file) {
    const eventId = reportTransformFailure(error, { filePath: file.path, code: text, converter: 'router-enhanced', fileType: file.extension });
    throw new Error(enhancedRouterFailureMessage(eventId, file.path, errorMessage(error)));
  },
};

/** The codemod on one text. */
export function convertRouterCodeEnhanced(code: string, filePath: string, outlets?: OutletTarget): string {
  return runCodemod(routerEnhancedCodemod, code ?? '', filePath, outlets);
}

interface RouterWork {
  /** Whether the text can import or call the SEO helper at all. */
  seoHelper: boolean;
  /** Whether its outlets sit below a layout's own component, where no `children` reach them. */
  outletSlot: boolean;
  /** Whether an escape can spell a name (`\u0075seParams`), so that no statement is known by its text not to name one. */
  escaped: boolean;
  /** Whether the file is TypeScript: a JavaScript file gets no types (the frame erases any left). */
  typed: boolean;
  /** Set by the rewrite: the top-level statements it left as parsed. */
  untouched?: Set<object>;
}

// Every name the rewrite searches for, besides the names of the router's own imports: the hooks it
// reads and writes, custom hooks' keys, the components, the SEO helper, the imports it joins.
const NAMES_SEARCHED = [
  'navigate',
  'location',
  'useNavigate',
  'useLocation',
  'useParams',
  'useSearchParams',
  'useRouter',
  'usePathname',
  'Link',
  'Outlet',
  'updatePageSEO',
  'seoUtils',
  'react-router',
  'next/navigation',
  'next/link',
];

/**
 * The top-level statements naming nothing the rewrite looks for, which its searches pass over;
 * none when a statement at module level may bind a router value (`const go = useNavigate()` at the
 * top of the module, a `var` in a block) that other statements read. `source` is the text a tree for
 * reading was parsed from.
 */
function statementsApart(root: Collection, named: readonly NamedImport[], work: { escaped: boolean }, source?: string): Set<object> {
  if (work.escaped) return new Set();
  const words = new Set([...NAMES_SEARCHED, ...named.flatMap(({ imported, local }) => [imported, local])]);
  const bindsHook = (init: AnyNode) => init?.type === 'CallExpression' && init.callee.type === 'Identifier' && (/^use[A-Z]/.test(init.callee.name) || words.has(init.callee.name));
  return statementsNamingNone(
    root,
    words,
    (statement) => {
      const declaration = statement.type === 'ExportNamedDeclaration' || statement.type === 'ExportDefaultDeclaration' ? statement.declaration : statement;
      if (!declaration) return true;
      if (declaration.type === 'VariableDeclaration') return !declaration.declarations.some((declarator: AnyNode) => bindsHook(declarator.init));
      return KEEPS_TO_ITSELF.has(declaration.type) || /Expression$|^Identifier$/.test(declaration.type);
    },
    source,
  );
}

/**
 * The statements apart as the rewrite will find them, read off a tree for reading of the text before
 * it: the router's imports name the same words there. Imports and re-exports stay (new imports go
 * above them), and so does the first statement, which holds the file's header comments.
 */
function statementsApartBeforeRewrite(j: JSCodeshift, root: Collection, text: string): Set<object> {
  const escaped = mayHoldEscape(text);
  const named = searchingWithout(statementsNamingNoRouterModule(root, escaped, text), () =>
    findAll(root, j.ImportDeclaration)
      .nodes()
      .filter((declaration) => isRouterModule(declaration.source.value))
      .flatMap(namedImportsOf),
  );
  const apart = statementsApart(root, named, { escaped }, text);
  const body = root.get().node.program.body as AnyNode[];
  for (const statement of body) if (statement.type === 'ImportDeclaration' || statement.source) apart.delete(statement);
  apart.delete(body[0]);
  return apart;
}

/** An import may sit anywhere, but only where the text names the router's package: the statements that cannot hold one. */
function statementsNamingNoRouterModule(root: Collection, escaped: boolean, source?: string): Set<object> {
  return escaped ? new Set() : statementsNamingNone(root, new Set(ROUTER_MODULES), () => true, source);
}

// Where a line starts a new top-level statement in formatted code: at the first column, not closing one.
const TOP_LEVEL_LINE = /\n(?=[^\s})\]])/g;
const ROUGH_WORDS = new RegExp(NAMES_SEARCHED.map((name) => name.replace('/', '\\/')).join('|'));

/** A look at the text: whether most of it lies in top-level statements naming none of the words searched. */
function mostlyApart(text: string): boolean {
  let naming = 0;
  let from = 0;
  TOP_LEVEL_LINE.lastIndex = 0;
  for (let match = TOP_LEVEL_LINE.exec(text); ; match = TOP_LEVEL_LINE.exec(text)) {
    const to = match ? match.index : text.length;
    if (ROUGH_WORDS.test(text.slice(from, to))) naming += to - from;
    if (!match) break;
    from = to;
  }
  return naming * 2 < text.length;
}

// Top-level statements that bind nothing a statement beside them reads as a router value.
const KEEPS_TO_ITSELF = new Set([
  'ImportDeclaration',
  'ExportAllDeclaration',
  'FunctionDeclaration',
  'ClassDeclaration',
  'ExpressionStatement',
  'EmptyStatement',
  'TSInterfaceDeclaration',
  'TSTypeAliasDeclaration',
  'TSEnumDeclaration',
  'TSDeclareFunction',
]);

const mayUseSeoHelper = (text: string) => /seoUtils|updatePageSEO|\\[ux]/.test(text);

/** A router or SEO-helper import, a call of the helper, or a router value handed out by a custom hook. */
function hasRouterWork(j: JSCodeshift, root: Collection, text: string): boolean {
  const escaped = mayHoldEscape(text);
  const imports = escaped || /react-router|seoUtils/.test(text);
  if (imports && firstFound(root, j.ImportDeclaration, (path) => isRouterModule(path.node.source.value) || isSeoHelperImport(path.node))) {
    return true;
  }
  const helperCalls = escaped || text.includes('updatePageSEO');
  if (helperCalls && firstFound(root, j.CallExpression, (path) => isSeoHelperCall(path.node))) return true;
  const keys = ['navigate', 'location'].filter((key) => escaped || text.includes(key));
  return keys.length > 0 && findRouterBindingGroups(j, root, keys.map((key) => ({ hooks: [], key }))).some((bindings) => bindings.length > 0);
}

function rewrite(j: JSCodeshift, root: Collection, work: RouterWork): void {
  const header = holdFileHeader(root);

  const imports = searchingWithout(statementsNamingNoRouterModule(root, work.escaped), () =>
    takeReactRouterImports(j, root, HOOK_REPLACEMENTS, CODEMOD_ROUTER_NAMES),
  );
  const apart = statementsApart(root, imports.named, work);
  searchingWithout(apart, () => rewriteUses(j, root, work, imports));

  restoreFileHeader(root, header);
  keepHashbangLineBreak(root);
  // No search reached the statements apart, so nothing changed in them, but for the comments the
  // file header moves between the first statements.
  work.untouched = new Set(apart);
  work.untouched.delete(header.statement as object);
  work.untouched.delete(root.get().node.program.body[0]);
}

/** Everything after the imports: the hooks' values, links, outlets, the new imports, the SEO helper. */
function rewriteUses(j: JSCodeshift, root: Collection, work: RouterWork, imports: RouterImports): void {
  const navigationNames = imports.navigationNames;
  const addName = (name: string) => {
    if (!navigationNames.includes(name)) navigationNames.push(name);
  };
  const compatNames = imports.named.filter(
    (entry) =>
      ROUTER_COMPAT_NAMES.includes(entry.imported) || ROUTER_COMPAT_TYPE_NAMES.includes(entry.imported) || (work.outletSlot && entry.imported === 'Outlet'),
  );
  if (navigationNames.includes('useSearchParams') && unwrapSearchParamsPair(j, root)) {
    compatNames.push({ imported: SET_SEARCH_PARAMS_HOOK, local: SET_SEARCH_PARAMS_HOOK });
  }
  if (navigationNames.includes('useParams') && work.typed) typeParams(j, root);

  // Scopes are read once, so every binding is found before anything is renamed.
  const [navigators, locations] = findRouterBindingGroups(j, root, [
    { hooks: localNamesOf(imports, 'useNavigate'), key: 'navigate' },
    { hooks: localNamesOf(imports, 'useLocation'), key: 'location' },
  ]);
  for (const binding of navigators) rewriteNavigator(j, binding);
  for (const binding of locations) {
    for (const hook of rewriteLocation(j, binding)) addName(hook);
  }
  if (localNamesOf(imports, 'useLocation').length > 0) {
    for (const hook of expandDestructuredLocations(j, root)) addName(hook);
    for (const hook of rewriteInlineLocations(j, root, localNamesOf(imports, 'useLocation'))) addName(hook);
  }

  const linkNames = localNamesOf(imports, 'Link');
  if (linkNames.length > 0) renameLinkToHref(j, root, linkNames);
  if (!work.outletSlot && replaceOutlets(j, root, localNamesOf(imports, 'Outlet'), work.typed)) {
    compatNames.push({ imported: OUTLET_CONTEXT_PROVIDER, local: OUTLET_CONTEXT_PROVIDER });
  }
  if (navigationNames.length > 0 || linkNames.length > 0) {
    // Both read the tree as the rewrites above left it: one walk for the two, with paths only for the names asked about.
    const [identifiers, importDeclarations] = findEach(root, [
      { type: j.Identifier, filter: (node: { name: string }) => navigationNames.includes(node.name) },
      { type: j.ImportDeclaration },
    ]);
    const used = usedNames(identifiers, navigationNames);
    addNextImports(j, root, importDeclarations, navigationNames.filter((name) => used.has(name)), linkNames);
  }
  addRouterCompatImport(j, root, compatNames);
  if (work.seoHelper) removeSeoHelper(j, root);
}

/**
 * React Router's params are `string | undefined`; Next.js types them `string | string[]`, which
 * code written for a single segment does not accept. Untyped calls name the single-segment shape.
 */
function typeParams(j: JSCodeshift, root: Collection): void {
  findAll(root, j.CallExpression)
    .filter((path) => isCallOf(path.node, 'useParams') && !(path.node as AnyNode).typeParameters && path.node.arguments.length === 0)
    .forEach((path) => {
      const record = j.tsTypeReference(j.identifier('Record'), j.tsTypeParameterInstantiation([j.tsStringKeyword(), j.tsStringKeyword()]));
      (path.node as AnyNode).typeParameters = j.tsTypeParameterInstantiation([record]);
    });
}

/**
 * `navigate` becomes the router: `useNavigate()` turns into `useRouter()` (the name `navigate`
 * into `router`), calls into router methods, a dependency into the router itself, and any other
 * read into `router.push`, which navigates the same way when called later.
 */
function rewriteNavigator(j: JSCodeshift, binding: RouterBinding): void {
  const oldName = binding.id.node.name as string;
  const name = oldName === 'navigate' ? 'router' : oldName;
  if (binding.property) {
    binding.property.key = j.identifier('router');
    binding.property.shorthand = name === 'router';
  } else {
    (binding.declarator.node.init as AnyNode).callee.name = 'useRouter';
    // `navigate: NavigateFunction` held the hook's function; the router it holds now has its own type.
    delete (binding.id.node as AnyNode).typeAnnotation;
  }
  binding.id.node.name = name;
  for (const reference of binding.references) {
    const parent = reference.parent.node as AnyNode;
    if ((parent.type === 'CallExpression' || parent.type === 'OptionalCallExpression') && reference.name === 'callee') {
      rewriteNavigateCall(j, parent, name);
    } else if (isDependency(reference)) {
      reference.node.name = name;
    } else if (parent.type === 'ObjectProperty' && parent.shorthand) {
      if (oldName === 'navigate' && isReturnedObject(reference.parent)) renameShorthand(parent, 'router');
      else {
        parent.shorthand = false;
        parent.value = buildPush(j, name);
      }
    } else {
      reference.replace(buildPush(j, name));
    }
  }
}

/** `router.push` */
function buildPush(j: JSCodeshift, name: string) {
  return j.memberExpression(j.identifier(name), j.identifier('push'));
}

/** An element of the dependency list of a hook call (`useEffect(fn, [navigate])`). */
function isDependency(reference: ASTPath): boolean {
  const list = reference.parent as ASTPath<AnyNode>;
  if (list?.node.type !== 'ArrayExpression') return false;
  const call = list.parent?.node as AnyNode;
  return call?.type === 'CallExpression' && call.callee.type === 'Identifier' && /^use[A-Z]/.test(call.callee.name) && call.arguments[1] === list.node;
}

function isReturnedObject(property: ASTPath): boolean {
  const object = property.parent as ASTPath<AnyNode>;
  return object?.node.type === 'ObjectExpression' && object.parent?.node.type === 'ReturnStatement';
}

/**
 * The location object becomes the values Next.js has: `pathname` (also for every read of the
 * object itself), `searchParams` for `.search`, the browser's hash for `.hash`, and for `.state`
 * a value that says "no state", typed `any` as React Router types it. Returns the hooks now called.
 */
function rewriteLocation(j: JSCodeshift, binding: RouterBinding): string[] {
  const reads = binding.references.map((reference) => ({ reference, member: locationMember(reference) }));
  if (binding.property) {
    // A custom hook's `location` already came back as the path name.
    const local = binding.id.node.name === 'location' ? 'pathname' : (binding.id.node.name as string);
    binding.property.key = j.identifier('pathname');
    binding.property.shorthand = local === 'pathname';
    binding.id.node.name = local;
    for (const { reference, member } of reads) {
      if (member === 'pathname') reference.parent.replace(j.identifier(local));
      else reference.replace(j.identifier(local));
    }
    return [];
  }

  const declaration = binding.declarator.parent as ASTPath<AnyNode>;
  const reading = (name: LocationMember) => reads.some((read) => read.member === name);
  const inList = Array.isArray(declaration.parentPath?.value);
  // A name the component already binds (`const pathname = location.pathname`) would be declared
  // twice, or read before it exists: the new value takes a name of its own then.
  const free = (name: string) => (inList && bindsInStatementList(declaration, name) ? `current${name[0].toUpperCase()}${name.slice(1)}` : name);
  const names = { pathname: free('pathname'), searchParams: free('searchParams'), hash: free('windowHash'), state: free('locationState') };
  const hooks = ['usePathname'];
  const declarations: AnyNode[] = [buildHookValue(j, names.pathname, 'usePathname')];
  if (reading('search')) {
    declarations.push(buildHookValue(j, names.searchParams, 'useSearchParams'));
    hooks.push('useSearchParams');
  }
  if (reading('hash')) declarations.push(buildWindowHash(j, names.hash));
  if (reading('state')) declarations.push(buildNoState(j, names.state));

  for (const { reference, member } of reads) {
    if (member === 'search') reference.parent.replace(buildSearchString(j, names.searchParams));
    else if (member === 'hash') reference.parent.replace(j.identifier(names.hash));
    else if (member === 'state') reference.parent.replace(j.identifier(names.state));
    else if (member) reference.parent.replace(j.identifier(names.pathname));
    else reference.replace(j.identifier(names.pathname));
  }

  if (!Array.isArray(declaration.parentPath?.value)) {
    (binding.declarator.node.init as AnyNode).callee.name = 'usePathname';
    binding.id.node.name = 'pathname';
    // `location: Location` now holds the path name alone.
    delete (binding.id.node as AnyNode).typeAnnotation;
    return hooks;
  }
  // Declarators sharing the statement (`navigate = useNavigate()`) keep their place around it.
  const siblings: AnyNode[] = declaration.node.declarations;
  const index = siblings.indexOf(binding.declarator.node);
  const kind = declaration.node.kind;
  if (index > 0) declarations.unshift(j.variableDeclaration(kind, siblings.slice(0, index)));
  if (index < siblings.length - 1) declarations.push(j.variableDeclaration(kind, siblings.slice(index + 1)));
  keepReplacedComments(declaration.node, declarations);
  declaration.replace(...declarations);
  return hooks;
}

/**
 * A location read straight off the hook (`useLocation().pathname`) becomes the Next.js hook's value
 * in place; `.state` reads a "no state" value declared just above the statement.
 */
function rewriteInlineLocations(j: JSCodeshift, root: Collection, hooks: string[]): string[] {
  const used: string[] = [];
  findAll(root, j.CallExpression)
    .filter((path) => hooks.some((hook) => isCallOf(path.node, hook)) && path.parent.node.type !== 'VariableDeclarator')
    .forEach((path) => {
      const member = locationMember(path);
      const call = (hook: string) => j.callExpression(j.identifier(hook), []);
      if (member === 'search') {
        path.parent.replace(j.callExpression(j.memberExpression(call('useSearchParams'), j.identifier('toString')), []));
        used.push('useSearchParams');
      } else if (member === 'hash') {
        path.parent.replace(buildBrowserHash(j));
      } else if (member === 'state') {
        const statement = enclosingListStatement(path);
        if (!statement) return;
        const name = bindsInStatementList(statement, 'locationState') ? 'currentLocationState' : 'locationState';
        statement.insertBefore(buildNoState(j, name));
        path.parent.replace(j.identifier(name));
      } else {
        (member ? path.parent : path).replace(call('usePathname'));
        used.push('usePathname');
      }
    });
  return used;
}

/** The statement, directly in a statement list, that holds `path`. */
function enclosingListStatement(path: ASTPath): ASTPath | undefined {
  for (let current: ASTPath | undefined = path; current?.parent; current = current.parent) {
    const type = String((current.node as AnyNode).type);
    if (Array.isArray(current.parentPath?.value) && (type.endsWith('Statement') || type.endsWith('Declaration'))) return current;
  }
  return undefined;
}

/**
 * The location property a reference reads (`location.search`), if it reads one. Properties with no
 * counterpart (`key`) read as the path name, which changes with every navigation as they do.
 */
function locationMember(reference: ASTPath<AnyNode>): LocationMember | 'other' | undefined {
  const parent = reference.parent.node as AnyNode;
  if (reference.name !== 'object' || !['MemberExpression', 'OptionalMemberExpression'].includes(parent.type) || parent.computed) return undefined;
  const name = parent.property.name as LocationMember;
  return LOCATION_MEMBERS.includes(name) ? name : 'other';
}

/** Destructured `useLocation()` results, one declaration per property; returns the hooks now called. */
function expandDestructuredLocations(j: JSCodeshift, root: Collection): string[] {
  const hooks: string[] = [];
  findAll(root, j.VariableDeclarator, { id: { type: 'ObjectPattern' } })
    .filter((path) => isCallOf(path.node.init, 'useLocation'))
    .forEach((path) => {
      hooks.push(...(expandDestructuredLocation(j, path) ?? []));
    });
  return hooks;
}

function renameShorthand(property: AnyNode, name: string): void {
  property.key.name = name;
  property.value.name = name;
}

/** `import { NavLink } from '@/components/router-compat';` for the names with no Next.js counterpart. */
function addRouterCompatImport(j: JSCodeshift, root: Collection, names: NamedImport[]): void {
  if (names.length === 0) return;
  const specifiers = names.map(({ imported, local }) => {
    const specifier = buildNamedSpecifier(j, imported, local);
    // A type stays a type import: it must vanish from the built code.
    if (ROUTER_COMPAT_TYPE_NAMES.includes(imported)) (specifier as AnyNode).importKind = 'type';
    return specifier;
  });
  insertAtModuleTop(root, [j.importDeclaration(specifiers, j.stringLiteral(ROUTER_COMPAT_IMPORT))]);
}

/** `imports` are the module's import declarations; the navigation import added here is no link import. */
function addNextImports(j: JSCodeshift, root: Collection, imports: Collection<ImportDeclaration>, navigationNames: string[], linkNames: string[]): void {
  const importsFrom = (source: string) => imports.filter((path) => path.node.source.value === source);
  const hasLinkImport = importsFrom('next/link').size() > 0;
  if (navigationNames.length > 0) {
    const existing = importsFrom('next/navigation').filter((path) => canTakeNamedValues(path.node));
    if (existing.size() > 0) {
      existing.forEach((path) => {
        const specifiers = path.node.specifiers!;
        const imported = specifiers.map((specifier) => (specifier.type === 'ImportSpecifier' ? specifier.imported.name : undefined));
        for (const name of navigationNames) {
          if (!imported.includes(name)) specifiers.push(buildNamedSpecifier(j, name));
        }
      });
    } else {
      insertAtModuleTop(root, [buildNavigationImport(j, navigationNames)]);
    }
  }
  if (linkNames.length > 0 && !hasLinkImport) {
    insertAtModuleTop(root, [buildLinkImport(j, linkNames[0])]);
  }
}

// A hook the rewrites no longer call (`useLocation().state` reads no path) would be an unused import.
function usedNames(identifiers: Collection<Identifier>, names: readonly string[]): Set<string> {
  const used = new Set<string>();
  if (names.length === 0) return used;
  identifiers.forEach((path) => {
    const name = path.node.name;
    if (names.includes(name) && !String(path.parent?.node.type).startsWith('Import')) used.add(name);
  });
  return used;
}

// Hooks added to `import type { ... }` or next to `* as nav` would not be usable (or would not parse).
function canTakeNamedValues(declaration: AnyNode): boolean {
  if (declaration.importKind === 'type') return false;
  return !(declaration.specifiers ?? []).some((specifier: AnyNode) => specifier.type === 'ImportNamespaceSpecifier');
}

function removeSeoHelper(j: JSCodeshift, root: Collection): void {
  findAll(root, j.ImportDeclaration)
    .filter((path) => isSeoHelperImport(path.node))
    .forEach((path) => path.prune());
  findAll(root, j.CallExpression)
    .filter((path) => isSeoHelperCall(path.node))
    .forEach((path) => removeCall(j, path));
}

function isSeoHelperImport(declaration: AnyNode): boolean {
  return String(declaration.source.value).includes('seoUtils');
}

function isSeoHelperCall(node: AnyNode): boolean {
  return isCallOf(node, 'updatePageSEO', { includeOptional: true });
}

/**
 * A call standing as a statement goes with its statement, an argument or array element drops out;
 * anywhere else (an arrow's body, `await`'s operand...) `undefined`, the helper's own result, takes its place.
 */
function removeCall(j: JSCodeshift, path: ASTPath): void {
  const parent = path.parent as ASTPath<AnyNode>;
  if (parent.node.type === 'ExpressionStatement' && parent.node.expression === path.node) {
    if (Array.isArray(parent.parentPath?.value)) parent.prune();
    else parent.replace(j.blockStatement([]));
    return;
  }
  const list = path.parentPath?.name;
  const inList =
    (list === 'arguments' && ['CallExpression', 'OptionalCallExpression', 'NewExpression'].includes(parent.node.type)) ||
    (list === 'elements' && parent.node.type === 'ArrayExpression');
  if (inList) path.prune();
  else path.replace(j.identifier('undefined'));
}

/** `const name: any = null;`: Next.js navigation carries no state, and React Router types it `any`. */
function buildNoState(j: JSCodeshift, name: string) {
  const id = j.identifier(name);
  id.typeAnnotation = j.tsTypeAnnotation(j.tsAnyKeyword());
  return j.variableDeclaration('const', [j.variableDeclarator(id, j.nullLiteral())]);
}

/** `const windowHash = typeof window !== 'undefined' ? window.location.hash : '';` */
function buildWindowHash(j: JSCodeshift, name: string) {
  return j.variableDeclaration('const', [j.variableDeclarator(j.identifier(name), buildBrowserHash(j))]);
}
