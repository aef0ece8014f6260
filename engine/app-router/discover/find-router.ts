import { isRouterModule } from '../../transforms/lib/router-modules.js';
import type { SourceModule } from './project-modules.js';
import type { StaticValues } from './static-values.js';
import { findFirst, visit, type AnyNode } from './visit.js';


/** Where the routes of an app are declared: the element or hook call that renders them. */
export interface RouterRoot {
  kind: 'routes' | 'provider' | 'hook' | 'switch';
  module: SourceModule;
  node: AnyNode;
  /** The component whose body holds the root, whose own variables the routes may name. */
  component?: AnyNode;
}

/**
 * How the app reaches its routes from one module: `hop` is the element (or hook call) of that
 * module on the way; `into` is the component `hop` renders, when the way goes on inside it.
 */
export interface RouterPath {
  hop: AnyNode;
  into?: { module: SourceModule; name: string; declaration: AnyNode; path: RouterPath };
  root: RouterRoot;
}

/** The element the entry module renders: `createRoot(...).render(<App />)`, `hydrateRoot(el, <App />)`. */
export function renderedElement(entry: SourceModule): AnyNode | undefined {
  // `const app = <App />; root.render(app)` renders the element the constant holds.
  const jsxOf = (node: AnyNode | undefined): AnyNode | undefined => {
    if (isJsx(node)) return node;
    const binding = node?.type === 'Identifier' ? entry.bindings.get(node.name) : undefined;
    const init = binding?.kind === 'local' && binding.declaration.type === 'VariableDeclarator' ? binding.declaration.init : undefined;
    return isJsx(init) ? init : undefined;
  };
  let element: AnyNode | undefined;
  findFirst(entry.program, (node) => {
    if (node.type !== 'CallExpression') return false;
    const callee = node.callee;
    const name = callee.type === 'MemberExpression' ? callee.property?.name : callee.type === 'Identifier' ? callee.name : undefined;
    if (name === 'render') element = jsxOf(node.arguments[0]);
    else if (name === 'hydrateRoot') element = jsxOf(node.arguments[1]);
    return element !== undefined;
  });
  return element;
}

/** Follows the components the entry renders, through local imports, down to the router. */
export class RouterFinder {
  private readonly visited = new Set<string>();

  constructor(private readonly values: StaticValues) {}

  find(module: SourceModule, scope: AnyNode, isComponent = false): RouterPath | undefined {
    if (isComponent) {
      const hook = findFirst(scope, (node) => node.type === 'CallExpression' && this.routerExport(module, node.callee) === 'useRoutes');
      if (hook) return { hop: hook, root: { kind: 'hook', module, node: hook, component: scope } };
    }
    let found: RouterPath | undefined;
    visit(scope, (node) => {
      if (found) return false;
      if (node.type === 'JSXElement') found = this.throughElement(module, node);
      else if (node.type === 'JSXExpressionContainer') found = this.throughConstant(module, node);
      else return;
      if (found) return false;
    });
    if (found && isComponent && !found.into && found.root.module === module && within(found.root.node, scope)) found.root.component ??= scope;
    return found;
  }

  /** `{routes}`, where `routes` is a constant holding the router's element, here or in another module. */
  private throughConstant(module: SourceModule, container: AnyNode): RouterPath | undefined {
    const constant = this.values.jsxConstant(module, container.expression);
    if (!constant) return undefined;
    const key = `${constant.module.file}@${constant.node.start}`;
    if (this.visited.has(key)) return undefined;
    this.visited.add(key);
    const inner = this.find(constant.module, constant.node);
    return inner && { hop: container, ...(inner.into ? { into: inner.into } : {}), root: inner.root };
  }

  private throughElement(module: SourceModule, element: AnyNode): RouterPath | undefined {
    const name = element.openingElement.name;
    if (name.type !== 'JSXIdentifier') return undefined;
    const exported = this.routerExport(module, name);
    if (exported === 'Routes') return this.mounted(module, element) ?? { hop: element, root: { kind: 'routes', module, node: element } };
    if (exported === 'RouterProvider') return { hop: element, root: { kind: 'provider', module, node: element } };
    if (exported === 'Switch') return { hop: element, root: { kind: 'switch', module, node: element } };
    const component = this.component(module, name.name);
    if (!component) return undefined;
    const path = this.find(component.module, component.declaration, true);
    return path && { hop: element, into: { ...component, path }, root: path.root };
  }

  /**
   * `<Routes><Route path="/*" element={<App />} /></Routes>`: the app mounted whole below one splat
   * route, its own routes further in. The mount is only a way through.
   */
  private mounted(module: SourceModule, routes: AnyNode): RouterPath | undefined {
    const children = routes.children.filter((child: AnyNode) => child.type === 'JSXElement');
    if (children.length !== 1) return undefined;
    const route = children[0];
    const attribute = (key: string) =>
      route.openingElement.attributes.find((item: AnyNode) => item.type === 'JSXAttribute' && item.name.name === key)?.value;
    const pathValue = attribute('path');
    const path = pathValue && this.values.evaluate(module, pathValue.type === 'JSXExpressionContainer' ? pathValue.expression : pathValue);
    if (path?.kind !== 'string' || !/^\/?\*$/.test(path.value)) return undefined;
    const element = attribute('element');
    if (element?.type !== 'JSXExpressionContainer') return undefined;
    const inner = this.find(module, element.expression);
    return inner?.into ? { hop: routes, into: inner.into, root: inner.root } : undefined;
  }

  /** The router export a name of `module` is bound to (`Routes`, `useRoutes`...), if it is one. */
  routerExport(module: SourceModule, node: AnyNode): string | undefined {
    if (node.type !== 'Identifier' && node.type !== 'JSXIdentifier') return undefined;
    const definition = this.values.define(module, node.name);
    return definition.kind === 'package' && isRouterModule(definition.specifier) ? definition.imported : undefined;
  }

  /** The project component a JSX name renders, once per component. */
  private component(module: SourceModule, name: string): { module: SourceModule; name: string; declaration: AnyNode } | undefined {
    const definition = this.values.define(module, name);
    if (definition.kind !== 'local') return undefined;
    const key = `${definition.module.file}#${definition.name}`;
    if (this.visited.has(key)) return undefined;
    this.visited.add(key);
    const declaration = definition.declaration;
    const body =
      declaration.type === 'VariableDeclarator' ? declaration.init : declaration.type === 'FunctionDeclaration' || declaration.type === 'ArrowFunctionExpression' || declaration.type === 'FunctionExpression' ? declaration : undefined;
    if (!body) return undefined;
    return { module: definition.module, name: definition.name, declaration };
  }
}

function within(node: AnyNode, outer: AnyNode): boolean {
  return node.start >= outer.start && node.end <= outer.end;
}

function isJsx(node: AnyNode | undefined): boolean {
  return node?.type === 'JSXElement' || node?.type === 'JSXFragment';
}
