import type {

  ASTPath,
  Collection,
  ImportDeclaration,
  JSXElement,
  ObjectExpression,
  ASTNode as AstNode,
} from 'jscodeshift';
import path from 'node:path';
import { findAll } from '../transforms/lib/find-all.js';
import { isNavigationHook, isRouterModule, ROUTER_FACTORIES } from '../transforms/lib/router-modules.js';
import { appBodyProviderText } from './templates.js';
import type { AppModule, AppRoute, BodyBinding, ImportBinding } from './types.js';
import { parserForExtension } from '../transforms/lib/parser-for-extension.js';
import { scopeDeclaring } from '../transforms/lib/scope-declaring.js';

const j = parserForExtension('tsx');

// Elements that only carry the router; their children stay, the element itself goes.
const ROUTER_ELEMENTS = new Set(['BrowserRouter', 'HashRouter', 'MemoryRouter', 'Router']);
// The head of each page comes from its metadata under the App Router, and the codemods take Helmet
// out of the pages, so the Helmet provider goes like the router.
const HEAD_PROVIDER_MODULES = new Set(['react-helmet', 'react-helmet-async']);

/**
 * Reads what src/App.tsx declares: how each name is imported (lazy() imports included), the
 * top-level declarations other code may need, the route tree of `<Routes>` or of a data router,
 * and the app's shell: the component around the routes with the routes replaced by `{children}`.
 * `routerText` is the text of a separate router module (src/router.tsx and the like), if any.
 */
export function readAppModule(
  appText: string,
  router?: { text: string; folder: string },
  entryText?: string,
): AppModule {
  const root = j(appText);
  const imports = readImports(root);
  const locals = readLocals(root, appText);
  let routes = readJsxRoutes(root, imports);
  let routerRoot: Collection | undefined;
  if (routes.length === 0) routes = readDataRoutes(root);
  if (routes.length === 0 && router) {
    routerRoot = j(router.text);
    routes = rebaseLazy(readDataRoutes(routerRoot), router.folder);
    for (const [name, binding] of readImports(routerRoot)) {
      if (!imports.has(name)) imports.set(name, { ...binding, source: rebase(binding.source, router.folder) });
    }
    for (const [name, text] of readLocals(routerRoot, router.text)) if (!locals.has(name)) locals.set(name, text);
  }
  const { shell: appShell, bodyNames } = readShell(root, unwrappedNames(imports, ROUTER_ELEMENTS));
  let shell = appShell;
  if (entryText) {
    const entryRoot = j(entryText);
    const wrappers = readEntryWrappers(entryRoot, unwrappedNames(readImports(entryRoot), new Set(['StrictMode', ...ROUTER_ELEMENTS])));
    if (wrappers) {
      for (const [name, binding] of readImports(entryRoot)) if (!imports.has(name)) imports.set(name, binding);
      for (const [name, text] of readLocals(entryRoot, entryText)) if (!locals.has(name)) locals.set(name, text);
      shell = wrapShell(shell, wrappers);
    }
  }
  return { imports, locals, routes, shell, ...(bodyNames.size > 0 ? { bodyNames } : {}) };
}

function rebaseLazy(routes: AppRoute[], folder: string): AppRoute[] {
  return routes.map((route) => ({
    ...route,
    ...(route.lazySource ? { lazySource: rebase(route.lazySource, folder) } : {}),
    children: rebaseLazy(route.children, folder),
  }));
}

/** A relative import of a module in `folder` (below src/) as App.tsx would write it. */
function rebase(source: string, folder: string): string {
  if (!source.startsWith('.')) return source;
  const joined = path.posix.normalize(path.posix.join(folder, source));
  return joined.startsWith('..') ? source : `./${joined}`;
}

function readImports(root: Collection): Map<string, ImportBinding> {
  const imports = new Map<string, ImportBinding>();
  findAll(root, j.ImportDeclaration).forEach(({ node }) => {
    const source = String(node.source.value);
    for (const specifier of node.specifiers ?? []) {
      const local = specifier.local?.name;
      if (typeof local !== 'string') continue;
      if (specifier.type === 'ImportDefaultSpecifier') imports.set(local, { source, imported: 'default' });
      else if (specifier.type === 'ImportNamespaceSpecifier') imports.set(local, { source, imported: '*' });
      else imports.set(local, { source, imported: String(specifier.imported.name), typeOnly: isTypeOnly(node) });
    }
  });
  // const X = lazy(() => import('./pages/X')), optionally .then((m) => ({ default: m.Named }))
  findAll(root, j.VariableDeclarator).forEach(({ node }) => {
    if (node.id.type !== 'Identifier' || node.init?.type !== 'CallExpression') return;
    const callee = node.init.callee;
    const isLazy =
      (callee.type === 'Identifier' && callee.name === 'lazy') ||
      (callee.type === 'MemberExpression' && callee.property.type === 'Identifier' && callee.property.name === 'lazy');
    if (!isLazy) return;
    const loaded = lazyImport(node.init.arguments[0] as AstNode | undefined);
    if (loaded) imports.set(node.id.name, { ...loaded, lazy: true });
  });
  return imports;
}

function isTypeOnly(node: ImportDeclaration): boolean {
  return (node as ImportDeclaration & { importKind?: string }).importKind === 'type';
}

function lazyImport(loader: AstNode | undefined): Omit<ImportBinding, 'lazy'> | undefined {
  if (!loader || (loader.type !== 'ArrowFunctionExpression' && loader.type !== 'FunctionExpression')) return undefined;
  let body: AstNode = loader.body as AstNode;
  if (body.type === 'BlockStatement') {
    const returned = body.body.find((statement) => statement.type === 'ReturnStatement');
    if (!returned || returned.type !== 'ReturnStatement' || !returned.argument) return undefined;
    body = returned.argument;
  }
  let imported = 'default';
  // import('./x').then((m) => ({ default: m.Named }))
  if (body.type === 'CallExpression' && body.callee.type === 'MemberExpression' && body.callee.object.type === 'CallExpression') {
    const picked = findAll(j(body.arguments[0] as AstNode), j.MemberExpression)
      .filter(({ node }) => node.property.type === 'Identifier')
      .nodes()[0];
    if (picked && picked.property.type === 'Identifier') imported = picked.property.name;
    body = body.callee.object;
  }
  if (body.type !== 'CallExpression' || body.callee.type !== 'Import') return undefined;
  const argument = body.arguments[0];
  if (!argument || (argument.type !== 'StringLiteral' && argument.type !== 'Literal')) return undefined;
  return { source: String((argument as { value: unknown }).value), imported };
}

/** Top-level declarations by name, with their source text, so generated modules can carry them. */
function readLocals(root: Collection, text: string): Map<string, string> {
  const locals = new Map<string, string>();
  const program = findAll(root, j.Program).nodes()[0];
  for (const statement of program?.body ?? []) {
    const declaration =
      statement.type === 'ExportNamedDeclaration' || statement.type === 'ExportDefaultDeclaration'
        ? (statement.declaration as AstNode | null)
        : statement;
    if (!declaration) continue;
    const source = sliceOf(text, declaration);
    if (declaration.type === 'FunctionDeclaration' && declaration.id) locals.set(String(declaration.id.name), source);
    else if (declaration.type === 'ClassDeclaration' && declaration.id) locals.set(String(declaration.id.name), source);
    else if (declaration.type === 'VariableDeclaration') {
      for (const declarator of declaration.declarations) {
        if (declarator.type === 'VariableDeclarator' && declarator.id.type === 'Identifier') {
          locals.set(declarator.id.name, source);
        }
      }
    } else if (declaration.type === 'TSTypeAliasDeclaration' || declaration.type === 'TSInterfaceDeclaration') {
      locals.set(declaration.id.type === 'Identifier' ? declaration.id.name : '', source);
    }
  }
  return locals;
}

function sliceOf(text: string, node: AstNode): string {
  const { start, end } = node as AstNode & { start: number; end: number };
  return text.slice(start, end);
}

// ---- <Routes> ----------------------------------------------------------------

function elementName(element: JSXElement): string {
  const name = element.openingElement.name;
  if (name.type === 'JSXIdentifier') return name.name;
  if (name.type === 'JSXMemberExpression' && name.property.type === 'JSXIdentifier') return name.property.name;
  return '';
}

function readJsxRoutes(root: Collection, imports: Map<string, ImportBinding>): AppRoute[] {
  const routeNames = routerNames(imports, 'Route');
  const routesNames = routerNames(imports, 'Routes');
  const routes: AppRoute[] = [];
  findAll(root, j.JSXElement)
    .filter((element) => routesNames.has(elementName(element.node)) && !insideRoutes(element, routesNames))
    .forEach(({ node }) => routes.push(...routeChildren(node, routeNames)));
  return routes;
}

/** The local names under which App.tsx imports one router export, the plain name included. */
function routerNames(imports: Map<string, ImportBinding>, exported: string): Set<string> {
  const names = new Set([exported]);
  for (const [local, binding] of imports) {
    if (isRouterModule(binding.source) && binding.imported === exported) names.add(local);
  }
  return names;
}

function insideRoutes(element: ASTPath<JSXElement>, routesNames: Set<string>): boolean {
  for (let parent = element.parent; parent; parent = parent.parent) {
    if (parent.node.type === 'JSXElement' && routesNames.has(elementName(parent.node))) return true;
  }
  return false;
}

function routeChildren(element: JSXElement, routeNames: Set<string>): AppRoute[] {
  const routes: AppRoute[] = [];
  for (const child of element.children ?? []) {
    if (child.type === 'JSXElement' && routeNames.has(elementName(child))) routes.push(jsxRoute(child, routeNames));
    // A fragment groups routes without adding a level.
    else if (child.type === 'JSXFragment') routes.push(...routeChildren(child as unknown as JSXElement, routeNames));
  }
  return routes;
}

function jsxRoute(element: JSXElement, routeNames: Set<string>): AppRoute {
  const route: AppRoute = { index: false, children: routeChildren(element, routeNames), line: lineOf(element) };
  for (const attribute of element.openingElement.attributes ?? []) {
    if (attribute.type !== 'JSXAttribute' || attribute.name.type !== 'JSXIdentifier') continue;
    const value = attribute.value;
    const name = attribute.name.name;
    if (name === 'index') route.index = !value || isTrue(value);
    else if (name === 'path' && value) route.path = stringValue(value);
    else if ((name === 'element' || name === 'component' || name === 'Component') && value) {
      const expression = value.type === 'JSXExpressionContainer' ? value.expression : value;
      route.element = elementText(expression as AstNode, name !== 'element');
    } else if ((name === 'errorElement' || name === 'ErrorBoundary') && value) {
      const expression = value.type === 'JSXExpressionContainer' ? value.expression : value;
      route.errorElement = elementText(expression as AstNode, name !== 'errorElement');
    }
  }
  return route;
}

function isTrue(value: AstNode): boolean {
  return value.type === 'JSXExpressionContainer' && findAll(j(value), j.BooleanLiteral, { value: true }).size() > 0;
}

function stringValue(value: AstNode): string | undefined {
  if (value.type === 'StringLiteral' || value.type === 'Literal') return String((value as { value: unknown }).value);
  if (value.type === 'JSXExpressionContainer') {
    const expression = value.expression as AstNode;
    if (expression.type === 'StringLiteral') return expression.value;
    if (expression.type === 'TemplateLiteral' && expression.expressions.length === 0) {
      return expression.quasis[0]?.value.cooked ?? undefined;
    }
  }
  return undefined;
}

/** The element as JSX text; a component reference (`component={About}`) becomes `<About />`. */
function elementText(expression: AstNode, isComponent: boolean): string | undefined {
  if (expression.type === 'JSXEmptyExpression' || expression.type === 'NullLiteral') return undefined;
  if (isComponent && expression.type === 'Identifier') return `<${expression.name} />`;
  return j(expression as AstNode).toSource();
}

function lineOf(node: AstNode): number {
  return (node as { loc?: { start: { line: number } } | null }).loc?.start.line ?? 0;
}

// ---- createBrowserRouter([...]) ----------------------------------------------

function readDataRoutes(root: Collection): AppRoute[] {
  const call = findAll(root, j.CallExpression)
    .filter(({ node }) => node.callee.type === 'Identifier' && ROUTER_FACTORIES.includes(node.callee.name))
    .nodes()[0];
  const list = call?.arguments[0];
  if (!list || list.type !== 'ArrayExpression') return [];
  return objectRoutes(list.elements as AstNode[]);
}

function objectRoutes(elements: AstNode[]): AppRoute[] {
  return elements.filter((element) => element?.type === 'ObjectExpression').map((element) => objectRoute(element as ObjectExpression));
}

function objectRoute(object: ObjectExpression): AppRoute {
  const route: AppRoute = { index: false, children: [], line: lineOf(object) };
  for (const property of object.properties) {
    if ((property.type !== 'ObjectProperty' && property.type !== 'Property') || property.key.type !== 'Identifier') continue;
    const value = property.value as AstNode;
    switch (property.key.name) {
      case 'path':
        route.path = stringValue(value);
        break;
      case 'index':
        route.index = value.type === 'BooleanLiteral' && value.value;
        break;
      case 'element':
        route.element = elementText(value, false);
        break;
      case 'Component':
        route.element = elementText(value, true);
        break;
      case 'errorElement':
        route.errorElement = elementText(value, false);
        break;
      case 'ErrorBoundary':
        route.errorElement = elementText(value, true);
        break;
      case 'children':
        if (value.type === 'ArrayExpression') route.children = objectRoutes(value.elements as AstNode[]);
        break;
      case 'lazy': {
        // lazy: () => import('./pages/X') loads a module whose Component export is the page.
        const loaded = lazyImport(value);
        if (loaded) route.lazySource = loaded.source;
        break;
      }
    }
  }
  return route;
}

// ---- The shell around the routes ---------------------------------------------

/**
 * The function component of App.tsx that renders the routes, printed with `<Routes>` (or
 * `<RouterProvider>`) replaced by `{children}` and the router elements unwrapped. A component
 * rendered by the exported App (`<AppRoutes />`) that holds the routes is replaced the same way.
 */
function readShell(root: Collection, unwrapped: Set<string>): { shell: AppModule['shell']; bodyNames: Map<string, BodyBinding> } {
  const holders = findAll(root, j.JSXElement)
    .filter(({ node }) => ['Routes', 'RouterProvider'].includes(elementName(node)))
    .paths();
  const bodyNames = new Map<string, BodyBinding>();
  if (holders.length === 0) return { shell: undefined, bodyNames };
  const holderFunction = enclosingTopLevel(holders[0]);
  const exported = exportedComponent(root);
  const shellFunction = exported && holderFunction && exported.node !== holderFunction.node ? exported : holderFunction;
  if (!shellFunction) return { shell: undefined, bodyNames };
  const holderName = declaredName(holderFunction);
  // The shell declares what the routes took from its body only when it is the component that rendered them.
  const carried = shellFunction.node === holderFunction?.node;
  for (const [name, line] of bodyBindings(holders)) bodyNames.set(name, { line, carried });
  const handedDown = carried ? [...bodyNames.keys()] : [];

  const copyText = j(shellFunction.node as AstNode).toSource();
  const copy = j(copyText);
  const replaced = findAll(copy, j.JSXElement)
    .filter(({ node }) => {
      const name = elementName(node);
      return name === 'Routes' || name === 'RouterProvider' || (shellFunction.node !== holderFunction?.node && name === holderName);
    });
  replaced.forEach((element) => {
    const isRouter = ['Routes', 'RouterProvider'].includes(elementName(element.node));
    const children =
      isRouter && handedDown.length > 0
        ? findAll(j(appBodyProviderText(handedDown)), j.JSXElement).nodes()[0]
        : j.jsxExpressionContainer(j.identifier('children'));
    if (element.parent.node.type === 'JSXElement' || element.parent.node.type === 'JSXFragment') element.replace(children);
    else element.replace(children.type === 'JSXElement' ? children : j.jsxFragment(j.jsxOpeningFragment(), j.jsxClosingFragment(), [children]));
  });
  unwrapElements(copy, unwrapped);
  dropUnreadRouterHooks(copy, routerHookNames(root));
  const routesOnly = shellRendersOnlyChildren(copy);
  return { shell: { text: `export ${becomeProviders(copy, copyText)}`, routesOnly }, bodyNames };
}

/** The local names of the router's hooks the module imports (`useLocation`, or what it renamed them to). */
function routerHookNames(root: Collection): Set<string> {
  const names = new Set<string>();
  findAll(root, j.ImportDeclaration)
    .filter(({ node }) => isRouterModule(node.source.value))
    .forEach(({ node }) => {
      for (const specifier of node.specifiers ?? []) {
        if (specifier.type === 'ImportSpecifier' && isNavigationHook(String(specifier.imported.name))) names.add(String(specifier.local?.name ?? specifier.imported.name));
      }
    });
  return names;
}

/**
 * Router hook values only the routes read (`const location = useLocation()` for `<Routes location={location}>`)
 * go with them: the providers would declare a value nothing reads, which lint reports. A hook call has no
 * effect of its own to keep.
 */
function dropUnreadRouterHooks(copy: Collection, hooks: Set<string>): void {
  if (hooks.size === 0) return;
  findAll(copy, j.VariableDeclarator)
    .filter(({ node }) => node.init?.type === 'CallExpression' && node.init.callee.type === 'Identifier' && hooks.has(node.init.callee.name))
    .paths()
    .reverse()
    .forEach((declarator) => {
      const bound = findAll(j(declarator.node.id as AstNode), j.Identifier).nodes().map((node) => node.name);
      const read = (name: string) => findAll(copy, j.Identifier).filter((path) => path.node.name === name && !isInside(path, declarator.node.id as AstNode)).size() > 0;
      if (bound.some(read)) return;
      const declaration = declarator.parent as ASTPath<AstNode>;
      if ((declaration.node as unknown as { declarations: unknown[] }).declarations.length === 1) declaration.prune();
      else declarator.prune();
    });
}

function isInside(path: ASTPath, node: AstNode): boolean {
  for (let current: ASTPath | null = path; current; current = current.parent) if (current.node === node) return true;
  return false;
}

/**
 * The names the routes' elements read from the functions around them (a component's state,
 * handlers and values), with the line of each declaration. Module-level names and the routes' own
 * callback parameters are not among them.
 */
function bodyBindings(holders: ASTPath<JSXElement>[]): Map<string, number> {
  const found = new Map<string, number>();
  for (const holder of holders) {
    const [start, end] = [offsetOf(holder.node, 'start'), offsetOf(holder.node, 'end')];
    const consider = (path: ASTPath<AstNode>, name: string) => {
      const scope = scopeDeclaring(path, name);
      if (!scope || scope.isGlobal || found.has(name)) return;
      // A scope inside the routes is one of their own callbacks.
      if (offsetOf(scope.node, 'start') > start || offsetOf(scope.node, 'end') < end) return;
      const declared = scope.getBindings()[name]?.[0]?.node as AstNode | undefined;
      found.set(name, declared ? lineOf(declared) : lineOf(path.node));
    };
    j(holder).find(j.Identifier).forEach((path) => {
      // JSX names are identifiers to the toolkit too: an attribute name reads nothing.
      if (path.node.type === 'Identifier' && isReference(path)) consider(path, path.node.name);
    });
    j(holder).find(j.JSXOpeningElement).forEach((path) => {
      const name = path.node.name;
      if (name.type === 'JSXIdentifier' && /^[A-Z]/.test(name.name)) consider(path, name.name);
      else if (name.type === 'JSXMemberExpression' && name.object.type === 'JSXIdentifier') consider(path, name.object.name);
    });
  }
  return found;
}

/** Whether an identifier reads a binding: not a property name, an object key or a type. */
function isReference(path: ASTPath<AstNode>): boolean {
  const parent = path.parent?.node as AstNode | undefined;
  if (!parent) return true;
  if ((parent.type === 'MemberExpression' || parent.type === 'OptionalMemberExpression') && parent.property === path.node) return parent.computed === true;
  if ((parent.type === 'ObjectProperty' || parent.type === 'Property') && parent.key === path.node) return parent.computed === true;
  return !parent.type.startsWith('TS');
}

function offsetOf(node: AstNode, edge: 'start' | 'end'): number {
  return (node as AstNode & { start: number; end: number })[edge];
}

/**
 * Removes the tags of the named elements and keeps their content in their place, innermost first,
 * so an outer element sees its content already unwrapped.
 */
function unwrapElements(root: Collection, names: Set<string>): void {
  findAll(root, j.JSXElement)
    .filter(({ node }) => names.has(elementName(node)))
    .paths()
    .reverse()
    .forEach((element) => {
      const children = element.node.children ?? [];
      const inJsx = element.parent.node.type === 'JSXElement' || element.parent.node.type === 'JSXFragment';
      if (inJsx) {
        // The parent's own line breaks stay around the content; the unwrapped tag's would double them.
        const first = children.findIndex((child) => !isBlankText(child));
        const last = children.length - 1 - [...children].reverse().findIndex((child) => !isBlankText(child));
        element.replace(...(first === -1 ? [] : children.slice(first, last + 1)));
        return;
      }
      const kept = children.filter((child) => !isBlankText(child));
      element.replace(kept.length === 1 && kept[0].type === 'JSXElement' ? kept[0] : j.jsxFragment(j.jsxOpeningFragment(), j.jsxClosingFragment(), kept));
    });
}

function isBlankText(child: { type: string; value?: unknown }): boolean {
  return child.type === 'JSXText' && !String(child.value).trim();
}

/** Elements whose tags go while their content stays: the given names and the Helmet provider. */
function unwrappedNames(imports: Map<string, ImportBinding>, names: Set<string>): Set<string> {
  const unwrapped = new Set(names);
  for (const [local, binding] of imports) {
    if (HEAD_PROVIDER_MODULES.has(binding.source) && binding.imported === 'HelmetProvider') unwrapped.add(local);
  }
  return unwrapped;
}

/**
 * The elements that src/main.tsx puts around `<App />` (StrictMode aside), printed with
 * `{children}` in the app's place; undefined when there are none.
 */
function readEntryWrappers(entryRoot: Collection, unwrapped: Set<string>): string | undefined {
  const appImport = findAll(entryRoot, j.ImportDefaultSpecifier)
    .filter((path) => /^\.\/App(\.[jt]sx?)?$/.test(String((path.parent.node as ImportDeclaration).source.value)))
    .nodes()[0];
  const appName = appImport?.local?.name;
  if (!appName) return undefined;
  const app = findAll(entryRoot, j.JSXElement).filter(({ node }) => elementName(node) === appName).paths()[0];
  if (!app) return undefined;
  // `<Routes><Route path="/*" element={<App />} /></Routes>` mounts the app: the routes stand for it.
  let mount = app as ASTPath<AstNode>;
  for (let parent = app.parent as ASTPath<AstNode> | null; parent; parent = parent.parent as ASTPath<AstNode> | null) {
    if (parent.node.type === 'JSXElement' && elementName(parent.node as JSXElement) === 'Routes') mount = parent;
  }
  const mountName = mount === app ? appName : 'Routes';
  let outermost = mount;
  while (outermost.parent && ['JSXElement', 'JSXFragment'].includes(outermost.parent.node.type)) outermost = outermost.parent;
  const copy = j(j(outermost.node).toSource());
  findAll(copy, j.JSXElement)
    .filter(({ node }) => elementName(node) === mountName)
    .forEach((path) => void path.replace(j.jsxExpressionContainer(j.identifier('children'))));
  // StrictMode only checks; unwrapped, its content stands in its place.
  unwrapElements(copy, unwrapped);
  const text = copy.toSource().replace(/;\s*$/, '');
  const bare = text.replace(/\s+/g, '');
  return bare === '{children}' || bare === '<>{children}</>' ? undefined : text;
}

/** The app's shell inside the entry's wrappers, as one `Providers` component. */
function wrapShell(shell: AppModule['shell'], wrappers: string): AppModule['shell'] {
  const header = 'export function Providers({ children }: { children: React.ReactNode }) {';
  wrappers = wrappers
    .split('\n')
    .map((line, index) => (index === 0 || !line.trim() ? line.trim() && line : `    ${line}`))
    .join('\n');
  if (!shell || shell.routesOnly) {
    return { text: [header, '  return (', `    ${wrappers}`, '  );', '}'].join('\n'), routesOnly: false };
  }
  const inner = shell.text.replace(/^export (function|const) Providers/, '$1 AppProviders');
  const body = wrappers.replace('{children}', '<AppProviders>{children}</AppProviders>');
  return { text: [inner, '', header, '  return (', `    ${body}`, '  );', '}'].join('\n'), routesOnly: false };
}

/**
 * Names the shell function `Providers` and gives it the one `children` prop. Only the header is
 * rewritten as text, so the printer keeps the body as the app wrote it.
 */
function becomeProviders(copy: Collection, copyText: string): string {
  const typed = '({ children }: { children: React.ReactNode })';
  const printed = copy.toSource();
  const top = findAll(copy, j.Program).nodes()[0].body[0] as AstNode;
  const offset = (node: AstNode) => (node as AstNode & { start: number }).start;
  if (top.type === 'FunctionDeclaration') {
    const bodyStart = offset(top.body);
    return `function Providers${typed} ${printed.slice(bodyStart)}`;
  }
  const declarator = top.type === 'VariableDeclaration' ? top.declarations[0] : undefined;
  const init = declarator?.type === 'VariableDeclarator' ? (declarator.init as AstNode | null) : null;
  if (init?.type === 'ArrowFunctionExpression') {
    const arrow = copyText.indexOf('=>', init.params.length ? offset(init.params.at(-1) as AstNode) : offset(init));
    return `const Providers = ${typed} =>${printed.slice(arrow + 2)}`;
  }
  if (init?.type === 'FunctionExpression') return `const Providers = function ${typed} ${printed.slice(offset(init.body))}`;
  return printed;
}

type TopLevel = ASTPath<AstNode>;

function enclosingTopLevel(path: ASTPath<AstNode>): TopLevel | undefined {
  let current: ASTPath<AstNode> | undefined = path;
  while (current?.parent && current.parent.node.type !== 'Program') {
    if (current.parent.node.type === 'ExportNamedDeclaration' || current.parent.node.type === 'ExportDefaultDeclaration') {
      return current;
    }
    current = current.parent;
  }
  return current;
}

function exportedComponent(root: Collection): TopLevel | undefined {
  const exported = findAll(root, j.ExportDefaultDeclaration).paths()[0];
  if (!exported) return undefined;
  const declaration = exported.node.declaration as AstNode;
  if (declaration.type === 'FunctionDeclaration' || declaration.type === 'ArrowFunctionExpression') {
    return exported.get('declaration') as TopLevel;
  }
  if (declaration.type !== 'Identifier') return undefined;
  const program = findAll(root, j.Program).paths()[0];
  const body = program.get('body') as ASTPath<AstNode> & { value: AstNode[] };
  for (let index = 0; index < body.value.length; index += 1) {
    const statementPath = body.get(index) as ASTPath<AstNode>;
    const statement = statementPath.node;
    const inner = statement.type === 'ExportNamedDeclaration' && statement.declaration ? (statementPath.get('declaration') as ASTPath<AstNode>) : statementPath;
    if (declaredName(inner) === declaration.name) return inner;
  }
  return undefined;
}

function declaredName(path: TopLevel | undefined): string | undefined {
  const node = path?.node;
  if (!node) return undefined;
  if (node.type === 'FunctionDeclaration') return node.id ? String(node.id.name) : undefined;
  if (node.type === 'VariableDeclaration') {
    const declarator = node.declarations[0];
    return declarator?.type === 'VariableDeclarator' && declarator.id.type === 'Identifier' ? declarator.id.name : undefined;
  }
  return undefined;
}

/** Whether the shell renders nothing but its children, so the app needs no providers at all. */
function shellRendersOnlyChildren(copy: Collection): boolean {
  const results: AstNode[] = [];
  findAll(copy, j.ReturnStatement).forEach(({ node }) => {
    if (node.argument) results.push(node.argument);
  });
  findAll(copy, j.ArrowFunctionExpression).forEach(({ node }) => {
    if (node.body.type !== 'BlockStatement') results.push(node.body);
  });
  return results.every((result) => {
    const printed = j(result).toSource().replace(/\s+/g, '');
    return printed === '<>{children}</>' || printed === '{children}' || printed === '(<>{children}</>)';
  });
}
