import type { RouterFinder, RouterRoot } from './find-router.js';
import type { SourceModule } from './project-modules.js';
import { moduleBaseName, pascal } from '../lib/page-names.js';
import { srcSpecifier, type SharedNames } from './shared-names.js';
import { returnedExpression, type Scope, type StaticValues, type Value } from './static-values.js';
import { findFirst, lineOf, type AnyNode } from './visit.js';
import { ROUTE_ELEMENT_FACTORIES, ROUTER_FACTORIES } from '../../transforms/lib/router-modules.js';

/** One route as the gathered module declares it, its element printed with the gathered names. */
export interface FoundRoute {
  path?: string;
  index: boolean;
  element?: string;
  errorElement?: string;
  children: FoundRoute[];
  /** Where the route is declared: "src/router/index.tsx:12". */
  at: string;
}

/** A declaration the reading had to leave alone, with where it is and why. */
export interface RouteNote {
  at: string;
  reason: string;
}


/** Reads the route tree below a router root: `<Route>` elements and route objects alike. */
export class RouteTreeReader {
  readonly notes: RouteNote[] = [];
  /** Project files whose route declarations were read. */
  readonly files = new Set<string>();
  hashUrls = false;

  constructor(
    private readonly values: StaticValues,
    private readonly names: SharedNames,
    private readonly finder: RouterFinder,
  ) {}

  read(root: RouterRoot): FoundRoute[] {
    this.files.add(root.module.file);
    switch (root.kind) {
      case 'routes':
        return this.jsxChildren(root.module, root.node, new Map());
      case 'hook':
        return this.list(this.values.evaluate(root.module, root.node.arguments[0], this.localScope(root.module, root.component)));
      case 'provider':
        return this.providerRoutes(root.module, root.node, root.component);
      case 'switch':
        return [];
    }
  }

  /** `<RouterProvider router={router} />`: the routes given to the router's factory. */
  private providerRoutes(module: SourceModule, provider: AnyNode, component?: AnyNode): FoundRoute[] {
    const attribute = provider.openingElement.attributes.find((item: AnyNode) => item.type === 'JSXAttribute' && item.name.name === 'router');
    const expression = attribute?.value?.type === 'JSXExpressionContainer' ? attribute.value.expression : undefined;
    let call: AnyNode | undefined = expression;
    let callModule = module;
    const scope = this.localScope(module, component);
    if (expression?.type === 'Identifier') {
      const local = component && localDeclarator(component, expression.name);
      const definition = this.values.define(module, expression.name);
      if (local) call = local.init;
      else if (definition.kind === 'local' && definition.declaration.type === 'VariableDeclarator') {
        call = definition.declaration.init;
        callModule = definition.module;
      }
    }
    call = unwrapMemo(call);
    if (call?.type !== 'CallExpression' || call.callee.type !== 'Identifier' || !ROUTER_FACTORIES.includes(call.callee.name)) {
      const guessed = this.routeListIn(this.routerModule(module, expression) ?? callModule);
      if (guessed) return guessed;
      this.note(module, provider, 'the router given to <RouterProvider> is not made by createBrowserRouter where it is declared');
      return [];
    }
    if (call.callee.name === 'createHashRouter') this.hashUrls = true;
    this.files.add(callModule.file);
    return this.list(this.values.evaluate(callModule, call.arguments[0], callModule === module ? scope : new Map()));
  }

  /** The module that declares the router a `router={...}` expression names (`router.reactRouter` included). */
  private routerModule(module: SourceModule, expression: AnyNode | undefined): SourceModule | undefined {
    let root = expression;
    while (root?.type === 'MemberExpression') root = root.object;
    if (root?.type !== 'Identifier') return undefined;
    const definition = this.values.define(module, root.name);
    return definition.kind === 'local' ? definition.module : undefined;
  }

  /**
   * A router built through the app's own helpers (`initRouter()` returning `{ reactRouter }`) is not
   * followed; the one list of route objects its module declares is read instead.
   */
  private routeListIn(module: SourceModule): FoundRoute[] | undefined {
    if (/\bcreateHashRouter\b/.test(module.text)) this.hashUrls = true;
    for (const statement of module.program.body) {
      const declaration = statement.type === 'ExportNamedDeclaration' ? statement.declaration : statement;
      if (declaration?.type !== 'VariableDeclaration') continue;
      for (const declarator of declaration.declarations as AnyNode[]) {
        const list = declarator.init?.type === 'TSAsExpression' || declarator.init?.type === 'TSSatisfiesExpression' ? declarator.init.expression : declarator.init;
        if (list?.type === 'ArrayExpression' && list.elements.length > 0 && list.elements.every(isRouteObject)) {
          this.files.add(module.file);
          return this.list(this.values.evaluate(module, list));
        }
      }
    }
    return undefined;
  }

  /** What the component's own constants hold, for routes listed in its body (`const routes = [...]`). */
  private localScope(module: SourceModule, component: AnyNode | undefined): Map<string, Value> {
    const scope = new Map<string, Value>();
    const fn = component?.type === 'VariableDeclarator' ? component.init : component;
    if (fn?.body?.type !== 'BlockStatement') return scope;
    for (const statement of fn.body.body) {
      if (statement.type !== 'VariableDeclaration') continue;
      for (const declarator of statement.declarations) {
        if (declarator.id.type !== 'Identifier' || !declarator.init) continue;
        const value = this.values.evaluate(module, unwrapMemo(declarator.init), scope);
        if (value.kind !== 'code' && value.kind !== 'unknown') scope.set(declarator.id.name, value);
      }
    }
    return scope;
  }

  private list(value: Value): FoundRoute[] {
    if (value.kind === 'code' && value.node.type === 'CallExpression' && ROUTE_ELEMENT_FACTORIES.includes(value.node.callee?.name)) {
      return this.jsxChildren(value.module, { children: value.node.arguments }, value.scope);
    }
    if (value.kind !== 'array') {
      this.noteValue(value, 'the route list could not be read before the app runs');
      return [];
    }
    return value.items.flatMap((item) => this.route(item));
  }

  private route(value: Value): FoundRoute[] {
    if (value.kind === 'object') return [this.objectRoute(value)];
    if (value.kind === 'code' && (value.node.type === 'JSXElement' || value.node.type === 'JSXFragment')) {
      return this.jsxChildren(value.module, { children: [value.node] }, value.scope);
    }
    this.noteValue(value, 'this route could not be read before the app runs');
    return [];
  }

  private objectRoute(object: Extract<Value, { kind: 'object' }>): FoundRoute {
    this.files.add(object.module.file);
    const route: FoundRoute = { index: false, children: [], at: where(object.module, object.node) };
    const props = object.props;
    const path = props.get('path');
    if (path?.kind === 'string') route.path = path.value;
    else if (path) this.noteValue(path, 'this route path could not be read before the app runs');
    route.index = props.get('index')?.kind === 'boolean' && (props.get('index') as { value: boolean }).value;
    const element = props.get('element');
    const component = props.get('Component');
    const lazy = props.get('lazy');
    if (element) route.element = this.elementText(element);
    else if (component) route.element = this.componentText(component);
    if (element && !props.has('children')) this.descendants(route, element);
    else if (lazy) route.element = this.lazyText(lazy);
    const errorElement = props.get('errorElement') ?? props.get('ErrorBoundary');
    if (errorElement) route.errorElement = props.has('errorElement') ? this.elementText(errorElement) : this.componentText(errorElement);
    const children = props.get('children');
    if (children) route.children = this.list(children);
    return route;
  }

  /**
   * `path="admin/*"` with an element whose component renders routes of its own: React Router joins
   * those below the splat's path, and the component becomes their layout with `{children}` in their place.
   */
  private descendants(route: FoundRoute, element: Value): void {
    if (route.children.length > 0 || !route.path || !/(^|\/)\*$/.test(route.path) || element.kind !== 'code') return;
    const found = this.finder.find(element.module, element.node);
    const into = found?.into;
    if (!found || !into || found.root.kind === 'provider' || found.root.kind === 'switch') return;
    const children = this.read(found.root);
    if (children.length === 0) return;
    route.path = route.path.replace(/\/?\*$/, '') || '/';
    route.children = children;
    route.element = `<${this.names.layoutOf(into.module, into.name, into.declaration, into.path.hop)} />`;
  }

  /** The `<Route>` elements among `parent`'s children, fragments and `{list.map(...)}` included. */
  private jsxChildren(module: SourceModule, parent: AnyNode | { children: AnyNode[] }, scope: Scope): FoundRoute[] {
    const routes: FoundRoute[] = [];
    for (const child of parent.children ?? []) {
      if (child.type === 'JSXFragment') routes.push(...this.jsxChildren(module, child, scope));
      else if (child.type === 'JSXElement' && this.finder.routerExport(module, child.openingElement.name) === 'Route') {
        routes.push(this.jsxRoute(module, child, scope));
      } else if (child.type === 'JSXExpressionContainer' && child.expression.type !== 'JSXEmptyExpression') {
        // `{adminRoutes}`: a constant holding `<Route>`s, often a feature module's own.
        const constant = this.values.jsxConstant(module, child.expression);
        if (constant) {
          routes.push(...this.jsxChildren(constant.module, { children: [constant.node] }, new Map()));
          continue;
        }
        const value = this.values.evaluate(module, child.expression, scope);
        if (value.kind === 'array') routes.push(...value.items.flatMap((item) => this.route(item)));
        else this.noteValue(value, 'these routes could not be read before the app runs');
      }
    }
    return routes;
  }

  private jsxRoute(module: SourceModule, element: AnyNode, scope: Scope): FoundRoute {
    this.files.add(module.file);
    const route: FoundRoute = { index: false, children: this.jsxChildren(module, element, scope), at: where(module, element) };
    let elementValue: Value | undefined;
    for (const attribute of element.openingElement.attributes) {
      if (attribute.type !== 'JSXAttribute') continue;
      const raw = attribute.value;
      const expression = raw?.type === 'JSXExpressionContainer' ? raw.expression : raw;
      const value: Value | undefined = expression ? this.values.evaluate(module, expression, scope) : undefined;
      switch (attribute.name.name) {
        case 'path':
          if (value?.kind === 'string') route.path = value.value;
          else if (value) this.noteValue(value, 'this route path could not be read before the app runs');
          break;
        case 'index':
          route.index = !value || (value.kind === 'boolean' && value.value);
          break;
        case 'element':
          if (value) route.element = this.elementText(value);
          if (value) elementValue = value;
          break;
        case 'Component':
        case 'component':
          if (value) route.element = this.componentText(value);
          break;
        case 'lazy':
          if (value) route.element = this.lazyText(value);
          break;
        case 'errorElement':
          if (value) route.errorElement = this.elementText(value);
          break;
        case 'ErrorBoundary':
          if (value) route.errorElement = this.componentText(value);
          break;
      }
    }
    if (elementValue) this.descendants(route, elementValue);
    return route;
  }

  private elementText(value: Value): string | undefined {
    if (value.kind === 'code' && (value.node.type === 'NullLiteral' || value.node.type === 'JSXEmptyExpression')) return undefined;
    return this.names.valueText(value);
  }

  /** `Component: About` renders as `<About />`. */
  private componentText(value: Value): string | undefined {
    const text = this.names.valueText(value);
    if (/^[A-Za-z_$][\w$.]*$/.test(text)) return `<${text} />`;
    this.noteValue(value, 'this route component is not a plain name');
    return undefined;
  }

  /** `lazy: () => import('./pages/Reports')`: the module's `Component` export is the page. */
  private lazyText(value: Value): string | undefined {
    const loaded = value.kind === 'code' ? findFirst(value.node, (node) => node.type === 'CallExpression' && node.callee.type === 'Import') : undefined;
    const specifier = loaded?.arguments[0]?.type === 'StringLiteral' ? loaded.arguments[0].value : undefined;
    const target = value.kind === 'code' && specifier !== undefined ? this.values.modules.modulePath(value.module.file, specifier) : undefined;
    if (value.kind !== 'code' || target === undefined) {
      this.noteValue(value, 'this lazy route does not load a module of the project by its path');
      return undefined;
    }
    const file = this.values.modules.resolve(value.module.file, specifier!) ?? target;
    const name = this.names.importName(file, srcSpecifier(file), 'Component', pascal(moduleBaseName(target)) || 'Page');
    return `<${name} />`;
  }

  private noteValue(value: Value, reason: string): void {
    if (value.kind === 'code' || value.kind === 'unknown' || value.kind === 'object') this.note(value.module, value.node, reason);
  }

  private note(module: SourceModule, node: AnyNode, reason: string): void {
    this.notes.push({ at: where(module, node), reason });
  }
}

const ROUTE_KEYS = new Set(['path', 'index', 'element', 'Component', 'children', 'lazy']);

function isRouteObject(node: AnyNode | null): boolean {
  return node?.type === 'ObjectExpression' && node.properties.some((property: AnyNode) => ROUTE_KEYS.has(property.key?.name));
}

/** `useMemo(() => x, [])` and the like hold `x`; casts and parentheses hold what they wrap. */
function unwrapMemo(node: AnyNode | undefined): AnyNode | undefined {
  let current = node;
  for (;;) {
    if (current && ['TSAsExpression', 'TSNonNullExpression', 'ParenthesizedExpression', 'TSSatisfiesExpression'].includes(current.type)) current = current.expression;
    else if (current?.type === 'CallExpression' && ['useMemo', 'useState'].includes(current.callee.name ?? current.callee.property?.name)) {
      const returned = current.arguments[0] && returnedExpression(current.arguments[0]);
      if (!returned) return current;
      current = returned;
    } else return current;
  }
}

/** A variable the component declares in its body, by name. */
function localDeclarator(component: AnyNode, name: string): AnyNode | undefined {
  const fn = component.type === 'VariableDeclarator' ? component.init : component;
  if (fn?.body?.type !== 'BlockStatement') return undefined;
  for (const statement of fn.body.body) {
    if (statement.type !== 'VariableDeclaration') continue;
    const found = statement.declarations.find((declarator: AnyNode) => declarator.id.type === 'Identifier' && declarator.id.name === name);
    if (found) return found;
  }
  return undefined;
}

function where(module: SourceModule, node: AnyNode): string {
  return `${module.file}:${lineOf(node)}`;
}
