import type { ASTNode, ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { expandDestructuredLocation } from './lib/destructured-location.js';
import { holdFileHeader, restoreFileHeader } from './lib/file-header-comments.js';
import { fileExtension, isTypeScriptExtension, type TypeScriptExtension } from './lib/file-extension.js';
import { keepHashbangLineBreak } from './lib/hashbang-line-break.js';
import { insertAtModuleTop } from './lib/insert-at-module-top.js';
import { renameLinkToHref } from './lib/link-href.js';
import { rewriteNavigateCalls } from './lib/navigate-calls.js';
import { buildBrowserHash, buildHookValue, buildSearchString } from './lib/location-values.js';
import { buildLinkImport, buildNavigationImport } from './lib/next-imports.js';
import { isCallOf, isIdentifierNamed, isMemberNamed, isMemberOf, propertyKeyName } from './lib/node-shapes.js';
import { parserForExtension } from './lib/parser-for-extension.js';
import { SINGLE_QUOTE_LF } from './lib/print-options.js';
import { printModule } from './lib/print-module.js';
import { takeReactRouterImports } from './lib/react-router-imports.js';
import { keepReplacedComments } from './lib/replaced-statement-comments.js';
import { unwrapSearchParamsPair } from './lib/search-params-tuple.js';
import { errorMessage } from '../cli/error-message.js';
import { reportTransformFailure } from './lib/report-transform-failure.js';
import { enhancedRouterFailureMessage, unsupportedExtensionMessage } from './lib/router-messages.js';

// Nodes are read by shape; the checks above each access stand in for the toolkit's narrow types.
type AnyNode = any;

// What each React Router hook turns into on the Next.js side.
const HOOK_REPLACEMENTS: Record<string, string[]> = {
  useNavigate: ['useRouter'],
  useParams: ['useParams'],
  useLocation: ['usePathname', 'useSearchParams'],
  useSearchParams: ['useSearchParams'],
};

type LocationMember = 'hash' | 'state' | 'pathname' | 'search';
const LOCATION_MEMBERS: LocationMember[] = ['hash', 'state', 'pathname', 'search'];

/**
 * Rewrites React Router navigation in one TypeScript or TSX text to the Next.js App Router:
 * "next/navigation" hooks, the `Link` of "next/link", `router.push` and the `pathname`,
 * `searchParams` and `windowHash` values; it also strips the project's "seoUtils" helper.
 */
export function convertRouterCodeEnhanced(code: string, filePath: string): string {
  const extension = fileExtension(filePath);
  if (!isTypeScriptExtension(extension)) throw new Error(unsupportedExtensionMessage(extension));
  if (!code || code.trim() === '') return code ?? '';
  try {
    return rewrite(code, extension);
  } catch (error) {
    const eventId = reportTransformFailure(error, { filePath, code, converter: 'router-enhanced', fileType: extension });
    throw new Error(enhancedRouterFailureMessage(eventId, filePath, errorMessage(error)));
  }
}

function rewrite(code: string, extension: TypeScriptExtension): string {
  const j = parserForExtension(extension);
  const root = j(code);
  const header = holdFileHeader(root);

  const { importsLink, navigationNames } = takeReactRouterImports(j, root, HOOK_REPLACEMENTS);
  if (navigationNames.includes('useSearchParams')) unwrapSearchParamsPair(j, root);
  renameNavigateHook(j, root);
  for (const hook of convertLocationHook(j, root)) {
    if (!navigationNames.includes(hook)) navigationNames.push(hook);
  }

  const reads = findLocationReads(j, root);
  if (reads.hash.length > 0) insertAtFunctionTop(j, root, [buildWindowHash(j)]);
  if (reads.pathname.length > 0 && !navigationNames.includes('usePathname')) navigationNames.push('usePathname');
  if (reads.search.length > 0 && !navigationNames.includes('useSearchParams')) navigationNames.push('useSearchParams');
  replaceLocationReads(j, reads);
  declareLocationValues(j, root, reads.pathname.length > 0, reads.search.length > 0);

  rewriteNavigateCalls(j, root);
  renameLinkToHref(j, root);
  replaceWindowSearch(j, root);
  renameObjectPatterns(j, root);
  renameDependencyArrays(j, root);
  renameReturnedShorthands(j, root);
  addNextImports(j, root, navigationNames, importsLink);
  removeSeoHelper(j, root);

  restoreFileHeader(root, header);
  keepHashbangLineBreak(root);
  return printModule(root, SINGLE_QUOTE_LF);
}

function renameNavigateHook(j: JSCodeshift, root: Collection): void {
  root
    .find(j.VariableDeclarator)
    .filter((path) => isCallOf(path.node.init, 'useNavigate'))
    .forEach((path) => {
      (path.node.init as AnyNode).callee.name = 'useRouter';
      if (isIdentifierNamed(path.node.id, 'navigate')) (path.node.id as AnyNode).name = 'router';
    });
}

/**
 * `useLocation()` inside a component whose result's `.search` is read becomes the `pathname` and
 * `searchParams` declarations; otherwise it becomes `usePathname()`. A destructured result becomes
 * one declaration per property. Returns the hooks that the destructured results now call.
 */
function convertLocationHook(j: JSCodeshift, root: Collection): string[] {
  const replaced = new Set<ASTNode>();
  const hooks: string[] = [];
  root
    .find(j.VariableDeclarator)
    .filter((path) => isCallOf(path.node.init, 'useLocation'))
    .forEach((path) => {
      const declaration = path.parent as ASTPath;
      if (replaced.has(declaration.node)) return;
      const withSearchParams = needsSearchParams(j, root, path);
      const expanded = expandDestructuredLocation(j, path, { declareSearchParams: withSearchParams });
      if (expanded) {
        hooks.push(...expanded);
        return;
      }
      if (withSearchParams) {
        replaced.add(declaration.node);
        const declarations = [buildHookValue(j, 'pathname', 'usePathname'), buildHookValue(j, 'searchParams', 'useSearchParams')];
        // Declarators sharing the statement (`navigate = useNavigate()`) must not vanish with it.
        const others = (declaration.node as AnyNode).declarations.filter((other: AnyNode) => !isCallOf(other.init, 'useLocation'));
        if (others.length > 0) declarations.push(j.variableDeclaration((declaration.node as AnyNode).kind, others));
        keepReplacedComments(declaration.node, declarations);
        declaration.replace(...declarations);
        return;
      }
      (path.node.init as AnyNode).callee.name = 'usePathname';
      if (isIdentifierNamed(path.node.id, 'location')) (path.node.id as AnyNode).name = 'pathname';
    });
  return hooks;
}

/**
 * A destructured result has no name to match, so any `.search` read off something other than a
 * plain name (`window.location.search`, `props.location.search`) counts: that read is rewritten to
 * `searchParams`, which the two declarations then provide.
 */
function needsSearchParams(j: JSCodeshift, root: Collection, declarator: ASTPath<AnyNode>): boolean {
  if (!isInsideComponentFunction(declarator)) return false;
  const id = declarator.node.id;
  return root
    .find(j.MemberExpression)
    .some((member) => {
      if (!isMemberNamed(member.node, 'search')) return false;
      const object = (member.node as AnyNode).object;
      return id.type === 'Identifier' ? isIdentifierNamed(object, id.name) : object.type !== 'Identifier';
    });
}

function isInsideComponentFunction(path: ASTPath): boolean {
  for (let ancestor = path.parent; ancestor; ancestor = ancestor.parent) {
    const type = (ancestor.node as AnyNode).type;
    if (type === 'FunctionDeclaration' || type === 'ArrowFunctionExpression') return true;
  }
  return false;
}

// Only the name `location` counts, whatever the hook's result was called.
function findLocationReads(j: JSCodeshift, root: Collection): Record<LocationMember, ASTPath[]> {
  const reads: Record<LocationMember, ASTPath[]> = { hash: [], state: [], pathname: [], search: [] };
  root.find(j.MemberExpression).forEach((path) => {
    const member = LOCATION_MEMBERS.find((name) => isMemberOf(path.node, 'location', name));
    if (member) reads[member].push(path);
  });
  return reads;
}

function replaceLocationReads(j: JSCodeshift, reads: Record<LocationMember, ASTPath[]>): void {
  for (const path of reads.hash) path.replace(j.identifier('windowHash'));
  for (const path of reads.state) path.replace(j.nullLiteral());
  for (const path of reads.pathname) path.replace(j.identifier('pathname'));
  for (const path of reads.search) path.replace(buildSearchString(j));
}

function declareLocationValues(j: JSCodeshift, root: Collection, readsPathname: boolean, readsSearch: boolean): void {
  const declares = (name: string) => root.find(j.VariableDeclarator, { id: { type: 'Identifier', name } }).size() > 0;
  const declarations = [];
  if (readsPathname && !declares('pathname')) declarations.push(buildHookValue(j, 'pathname', 'usePathname'));
  if (readsSearch && !declares('searchParams')) declarations.push(buildHookValue(j, 'searchParams', 'useSearchParams'));
  if (declarations.length === 0) return;
  const body = firstFunctionBlock(j, root);
  if (!body) return;
  const afterLeadingDeclarations = body.findIndex((statement) => statement.type !== 'VariableDeclaration');
  body.splice(afterLeadingDeclarations === -1 ? body.length : afterLeadingDeclarations, 0, ...declarations);
}

function insertAtFunctionTop(j: JSCodeshift, root: Collection, statements: AnyNode[]): void {
  firstFunctionBlock(j, root)?.unshift(...statements);
}

/**
 * The statements of the file's first function: its first function declaration wherever it stands,
 * else the first function assigned in a declarator. Undefined when that function has an expression body.
 */
function firstFunctionBlock(j: JSCodeshift, root: Collection): AnyNode[] | undefined {
  const declared = root.find(j.FunctionDeclaration).filter((path) => path.node.type === 'FunctionDeclaration');
  let fn: AnyNode | undefined = declared.size() > 0 ? declared.get().node : undefined;
  if (!fn) {
    const assigned = root.find(j.VariableDeclarator).filter((path) => {
      const type = (path.node.init as AnyNode | null)?.type;
      return type === 'ArrowFunctionExpression' || type === 'FunctionExpression';
    });
    fn = assigned.size() > 0 ? assigned.get().node.init : undefined;
  }
  return fn?.body?.type === 'BlockStatement' ? fn.body.body : undefined;
}

/** `window.location.search` has no counterpart; the query string comes from `searchParams`. */
function replaceWindowSearch(j: JSCodeshift, root: Collection): void {
  root
    .find(j.MemberExpression)
    .filter((path) => isMemberNamed(path.node, 'search') && isMemberOf((path.node as AnyNode).object, 'window', 'location'))
    .forEach((path) => {
      path.replace(buildSearchString(j));
    });
}

function renameObjectPatterns(j: JSCodeshift, root: Collection): void {
  root.find(j.ObjectPattern).forEach((path) => {
    for (const property of path.node.properties as AnyNode[]) {
      if (property.type !== 'ObjectProperty') continue;
      const keyName = propertyKeyName(property);
      if (keyName === 'navigate') renameProperty(j, property, 'router', 'navigate');
      if (keyName === 'location') renameProperty(j, property, 'pathname', 'location');
    }
  });
}

// Renames the key, and the value when it carries the old name; `{ navigate: go }` keeps `go`.
function renameProperty(j: JSCodeshift, property: AnyNode, newName: string, oldName: string): void {
  property.key = j.identifier(newName);
  if (isIdentifierNamed(property.value, oldName)) property.value.name = newName;
  if (property.shorthand && !isIdentifierNamed(property.value, newName)) property.shorthand = false;
}

function renameDependencyArrays(j: JSCodeshift, root: Collection): void {
  root
    .find(j.CallExpression)
    .filter((path) => isCallOf(path.node, 'useEffect', { includeOptional: true }))
    .forEach((path) => {
      const dependencies = path.node.arguments[1] as AnyNode | undefined;
      if (dependencies?.type !== 'ArrayExpression') return;
      for (const element of dependencies.elements) {
        if (isIdentifierNamed(element, 'navigate')) element.name = 'router';
      }
    });
}

function renameReturnedShorthands(j: JSCodeshift, root: Collection): void {
  root.find(j.ReturnStatement, { argument: { type: 'ObjectExpression' } }).forEach((path) => {
    for (const property of (path.node.argument as AnyNode).properties as AnyNode[]) {
      if (property.type !== 'ObjectProperty' || !property.shorthand) continue;
      if (isIdentifierNamed(property.value, 'navigate')) renameShorthand(property, 'router');
      if (isIdentifierNamed(property.value, 'location')) renameShorthand(property, 'pathname');
    }
  });
}

function renameShorthand(property: AnyNode, name: string): void {
  property.key.name = name;
  property.value.name = name;
}

function addNextImports(j: JSCodeshift, root: Collection, navigationNames: string[], importsLink: boolean): void {
  if (navigationNames.length > 0) {
    const existing = root
      .find(j.ImportDeclaration, { source: { value: 'next/navigation' } })
      .filter((path) => canTakeNamedValues(path.node));
    if (existing.size() > 0) {
      existing.forEach((path) => {
        const specifiers = path.node.specifiers!;
        const imported = specifiers.map((specifier) => (specifier.type === 'ImportSpecifier' ? specifier.imported.name : undefined));
        for (const name of navigationNames) {
          if (!imported.includes(name)) specifiers.push(j.importSpecifier(j.identifier(name)));
        }
      });
    } else {
      insertAtModuleTop(root, [buildNavigationImport(j, navigationNames)]);
    }
  }
  if (importsLink && root.find(j.ImportDeclaration, { source: { value: 'next/link' } }).size() === 0) {
    insertAtModuleTop(root, [buildLinkImport(j)]);
  }
}

// Hooks added to `import type { ... }` or next to `* as nav` would not be usable (or would not parse).
function canTakeNamedValues(declaration: AnyNode): boolean {
  if (declaration.importKind === 'type') return false;
  return !(declaration.specifiers ?? []).some((specifier: AnyNode) => specifier.type === 'ImportNamespaceSpecifier');
}

function removeSeoHelper(j: JSCodeshift, root: Collection): void {
  root
    .find(j.ImportDeclaration)
    .filter((path) => String(path.node.source.value).includes('seoUtils'))
    .forEach((path) => path.prune());
  root
    .find(j.CallExpression)
    .filter((path) => isCallOf(path.node, 'updatePageSEO', { includeOptional: true }))
    .forEach((path) => removeCall(j, path));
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

/** `const windowHash = typeof window !== 'undefined' ? window.location.hash : '';` */
function buildWindowHash(j: JSCodeshift) {
  return j.variableDeclaration('const', [j.variableDeclarator(j.identifier('windowHash'), buildBrowserHash(j))]);
}
