import type { ProjectModules, SourceModule } from './project-modules.js';
import type { AnyNode } from './visit.js';

/** Names bound by a callback's parameters while its body is read (`routes.map((route) => ...)`). */
export type Scope = ReadonlyMap<string, Value>;

/**
 * What a route declaration holds, as far as reading the source can tell: plain data (strings,
 * lists, objects), or code kept as it is written (an element, a component) with the module and the
 * parameters its names resolve in, or something that cannot be known before the app runs.
 */
export type Value =
  | { kind: 'string'; value: string }
  | { kind: 'number'; value: number }
  | { kind: 'boolean'; value: boolean }
  | { kind: 'array'; items: Value[] }
  | { kind: 'object'; props: Map<string, Value>; module: SourceModule; node: AnyNode }
  | { kind: 'code'; module: SourceModule; node: AnyNode; scope: Scope }
  | { kind: 'unknown'; module: SourceModule; node: AnyNode };

/** Where a name of a module is declared: a top-level declaration of some project module, or a package's export. */
export type Definition =
  | { kind: 'local'; module: SourceModule; name: string; declaration: AnyNode }
  | { kind: 'package'; specifier: string; imported: string }
  | { kind: 'missing' };

const WRAPPERS = new Set(['TSAsExpression', 'TSSatisfiesExpression', 'TSNonNullExpression', 'ParenthesizedExpression', 'TSTypeAssertion']);
// Deep enough for any real chain of re-exports and constants, short enough to stop a cycle.
const MAX_DEPTH = 24;

/** Reads route declarations as values, following names across the project's modules. */
export class StaticValues {
  /** Modules whose declarations were read as data: route lists, constants. */
  readonly dataFiles = new Set<string>();

  constructor(readonly modules: ProjectModules) {}

  /**
   * The element a name stands for when it names a module-level constant holding one (`export const
   * routes = <Routes>...</Routes>`, or a fragment of `<Route>`s), here or in the module it is imported from.
   */
  jsxConstant(module: SourceModule, node: AnyNode): { module: SourceModule; node: AnyNode } | undefined {
    if (node.type !== 'Identifier') return undefined;
    const definition = this.define(module, node.name);
    if (definition.kind !== 'local' || definition.declaration.type !== 'VariableDeclarator') return undefined;
    let init = definition.declaration.init;
    while (init && WRAPPERS.has(init.type)) init = init.expression;
    return init?.type === 'JSXElement' || init?.type === 'JSXFragment' ? { module: definition.module, node: init } : undefined;
  }

  /** Where `name`, as `module` sees it, is declared; re-exports are followed. */
  define(module: SourceModule, name: string, depth = 0): Definition {
    const binding = module.bindings.get(name);
    if (!binding || depth > MAX_DEPTH) return { kind: 'missing' };
    if (binding.kind === 'local') return { kind: 'local', module, name, declaration: binding.declaration as AnyNode };
    const file = this.modules.resolve(module.file, binding.specifier);
    if (!file) {
      return this.modules.modulePath(module.file, binding.specifier) === undefined
        ? { kind: 'package', specifier: binding.specifier, imported: binding.imported }
        : { kind: 'missing' };
    }
    if (binding.imported === '*') return { kind: 'missing' };
    return this.defineExport(file, binding.imported, depth + 1);
  }

  /** Where a module's export is declared. */
  defineExport(file: string, exported: string, depth = 0): Definition {
    const module = this.modules.load(file);
    if (!module || depth > MAX_DEPTH) return { kind: 'missing' };
    const entry = module.exports.get(exported);
    if (entry && 'local' in entry) return this.define(module, entry.local, depth + 1);
    if (entry) {
      const target = this.modules.resolve(module.file, entry.specifier);
      return target ? this.defineExport(target, entry.imported, depth + 1) : { kind: 'package', specifier: entry.specifier, imported: entry.imported };
    }
    for (const specifier of module.starExports) {
      const target = this.modules.resolve(module.file, specifier);
      const found = target ? this.defineExport(target, exported, depth + 1) : undefined;
      if (found && found.kind !== 'missing') return found;
    }
    return { kind: 'missing' };
  }

  evaluate(module: SourceModule, node: AnyNode | null | undefined, scope: Scope = new Map(), depth = 0): Value {
    if (!node) return { kind: 'unknown', module, node: module.program };
    if (depth > MAX_DEPTH) return { kind: 'unknown', module, node };
    const next = (inner: AnyNode, innerScope: Scope = scope) => this.evaluate(module, inner, innerScope, depth + 1);
    switch (node.type) {
      case 'StringLiteral':
        return { kind: 'string', value: node.value };
      case 'NumericLiteral':
        return { kind: 'number', value: node.value };
      case 'BooleanLiteral':
        return { kind: 'boolean', value: node.value };
      case 'TemplateLiteral': {
        let text = node.quasis[0].value.cooked ?? '';
        for (let index = 0; index < node.expressions.length; index++) {
          const part = next(node.expressions[index]);
          if (part.kind !== 'string' && part.kind !== 'number') return { kind: 'unknown', module, node };
          text += String(part.value) + (node.quasis[index + 1].value.cooked ?? '');
        }
        return { kind: 'string', value: text };
      }
      case 'ArrayExpression': {
        const items: Value[] = [];
        for (const element of node.elements) {
          if (element?.type === 'SpreadElement') {
            const spread = next(element.argument);
            if (spread.kind === 'array') items.push(...spread.items);
            else items.push({ kind: 'unknown', module, node: element });
          } else if (element) items.push(next(element));
        }
        return { kind: 'array', items };
      }
      case 'ObjectExpression': {
        const props = new Map<string, Value>();
        for (const property of node.properties) {
          if (property.type === 'SpreadElement') {
            const spread = next(property.argument);
            if (spread.kind === 'object') for (const [key, value] of spread.props) props.set(key, value);
            continue;
          }
          const key = property.computed ? next(property.key) : keyValue(property.key);
          if (key.kind !== 'string' && key.kind !== 'number') continue;
          props.set(String(key.value), property.type === 'ObjectProperty' ? next(property.value) : { kind: 'code', module, node: property, scope });
        }
        return { kind: 'object', props, module, node };
      }
      case 'Identifier':
        return this.evaluateName(module, node, scope, depth);
      case 'MemberExpression':
      case 'OptionalMemberExpression': {
        const object = next(node.object);
        const key = node.computed ? next(node.property) : keyValue(node.property);
        if (object.kind === 'object' && (key.kind === 'string' || key.kind === 'number')) {
          return object.props.get(String(key.value)) ?? { kind: 'unknown', module, node };
        }
        if (object.kind === 'array' && key.kind === 'number') return object.items[key.value] ?? { kind: 'unknown', module, node };
        if (object.kind === 'array' && key.kind === 'string' && key.value === 'length') return { kind: 'number', value: object.items.length };
        return object.kind === 'code' ? { kind: 'code', module, node, scope } : { kind: 'unknown', module, node };
      }
      case 'CallExpression':
        return this.evaluateCall(module, node, scope, depth);
      case 'BinaryExpression': {
        const left = next(node.left);
        const right = next(node.right);
        const joinable = (part: Value) => part.kind === 'string' || part.kind === 'number';
        if (node.operator !== '+' || !joinable(left) || !joinable(right)) return { kind: 'unknown', module, node };
        if (left.kind === 'number' && right.kind === 'number') return { kind: 'number', value: left.value + right.value };
        return { kind: 'string', value: `${(left as { value: unknown }).value}${(right as { value: unknown }).value}` };
      }
      default:
        if (WRAPPERS.has(node.type)) return next(node.expression);
        return { kind: 'code', module, node, scope };
    }
  }

  private evaluateName(module: SourceModule, node: AnyNode, scope: Scope, depth: number): Value {
    const bound = scope.get(node.name);
    if (bound) return bound;
    if (node.name === 'undefined') return { kind: 'unknown', module, node };
    const definition = this.define(module, node.name);
    if (definition.kind !== 'local') return { kind: 'code', module, node, scope };
    const declaration = definition.declaration;
    if (declaration.type === 'VariableDeclarator' && declaration.init && isData(declaration.init)) {
      this.dataFiles.add(definition.module.file);
      return this.evaluate(definition.module, declaration.init, new Map(), depth + 1);
    }
    if (declaration.type === 'TSEnumDeclaration') return enumValue(definition.module, declaration);
    return { kind: 'code', module, node, scope };
  }

  private evaluateCall(module: SourceModule, node: AnyNode, scope: Scope, depth: number): Value {
    const callee = node.callee;
    const method = callee.type === 'MemberExpression' && !callee.computed ? callee.property.name : undefined;
    if (method === 'map' || method === 'concat' || method === 'flat') {
      const list = this.evaluate(module, callee.object, scope, depth + 1);
      if (list.kind !== 'array') return { kind: 'unknown', module, node };
      if (method === 'concat') {
        const items = [...list.items];
        for (const argument of node.arguments) {
          const more = this.evaluate(module, argument, scope, depth + 1);
          if (more.kind === 'array') items.push(...more.items);
          else items.push(more);
        }
        return { kind: 'array', items };
      }
      if (method === 'flat') return { kind: 'array', items: list.items.flatMap((item) => (item.kind === 'array' ? item.items : [item])) };
      const callback = node.arguments[0];
      const body = callback && returnedExpression(callback);
      if (!body) return { kind: 'unknown', module, node };
      const items = list.items.map((item, index) => {
        const inner = new Map(scope);
        bindParameter(callback.params[0], item, inner);
        if (callback.params[1]?.type === 'Identifier') inner.set(callback.params[1].name, { kind: 'number', value: index });
        return this.evaluate(module, body, inner, depth + 1);
      });
      return { kind: 'array', items };
    }
    return { kind: 'code', module, node, scope };
  }
}

/** Whether an initialiser can be read as data (a list, an object, a text) rather than kept as code. */
function isData(node: AnyNode): boolean {
  if (WRAPPERS.has(node.type)) return isData(node.expression);
  if (['ArrayExpression', 'ObjectExpression', 'StringLiteral', 'TemplateLiteral', 'NumericLiteral', 'BooleanLiteral', 'Identifier', 'MemberExpression'].includes(node.type)) {
    return true;
  }
  if (node.type === 'CallExpression' && node.callee.type === 'MemberExpression' && !node.callee.computed) {
    return ['map', 'concat', 'flat'].includes(node.callee.property.name);
  }
  return false;
}

function keyValue(key: AnyNode): Value {
  if (key.type === 'Identifier') return { kind: 'string', value: key.name };
  if (key.type === 'StringLiteral') return { kind: 'string', value: key.value };
  if (key.type === 'NumericLiteral') return { kind: 'number', value: key.value };
  return { kind: 'unknown', module: undefined as never, node: key };
}

function enumValue(module: SourceModule, declaration: AnyNode): Value {
  const props = new Map<string, Value>();
  let counter = 0;
  for (const member of declaration.members ?? declaration.body?.members ?? []) {
    const key = keyValue(member.id);
    if (key.kind !== 'string') continue;
    const initializer = member.initializer;
    if (initializer?.type === 'StringLiteral') props.set(key.value, { kind: 'string', value: initializer.value });
    else {
      if (initializer?.type === 'NumericLiteral') counter = initializer.value;
      props.set(key.value, { kind: 'number', value: counter });
      counter += 1;
    }
  }
  return { kind: 'object', props, module, node: declaration };
}

/** The expression a callback returns: its body, or the argument of its block's one return. */
export function returnedExpression(callback: AnyNode): AnyNode | undefined {
  if (callback.type !== 'ArrowFunctionExpression' && callback.type !== 'FunctionExpression') return undefined;
  if (callback.body.type !== 'BlockStatement') return callback.body;
  const returns = callback.body.body.filter((statement: AnyNode) => statement.type === 'ReturnStatement');
  return returns.length === 1 ? (returns[0].argument ?? undefined) : undefined;
}

function bindParameter(parameter: AnyNode | undefined, value: Value, scope: Map<string, Value>): void {
  if (!parameter) return;
  if (parameter.type === 'Identifier') scope.set(parameter.name, value);
  else if (parameter.type === 'AssignmentPattern') bindParameter(parameter.left, value, scope);
  else if (parameter.type === 'ObjectPattern' && value.kind === 'object') {
    for (const property of parameter.properties) {
      if (property.type === 'RestElement') continue;
      const key = keyValue(property.key);
      const inner = key.kind === 'string' ? value.props.get(key.value) : undefined;
      if (inner) bindParameter(property.value, inner, scope);
    }
  }
}
