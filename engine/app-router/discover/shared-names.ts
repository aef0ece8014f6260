import path from 'node:path';
import { pascal } from '../lib/page-names.js';
import type { SourceModule } from './project-modules.js';
import type { Scope, StaticValues, Value } from './static-values.js';
import { endOf, startOf, visit, type AnyNode } from './visit.js';

/** An import of the one module the routes are gathered into. */
export interface SharedImport {
  name: string;
  source: string;
  imported: string;
  typeOnly: boolean;
}

export interface Replacement {
  start: number;
  end: number;
  text: string;
}

// Names the generated modules use for themselves.
const RESERVED = ['dynamic', 'Providers', 'children', 'metadata', 'AppProviders'];
const REFERENCE_KEYS = new Set(['ObjectProperty', 'ObjectMethod', 'ClassProperty', 'ClassMethod', 'ClassPrivateProperty', 'TSPropertySignature', 'TSMethodSignature', 'TSEnumMember']);

/**
 * Gathers code from many modules into one: every top-level name a piece of code uses gets one name
 * in the gathered module (its own where free, `Name2` where two modules mean different things by
 * it), and the code is printed with those names. Imports become imports of the gathered module,
 * written from src/ (`./pages/Home`); the modules' own declarations are carried as text.
 */
export class SharedNames {
  readonly imports: SharedImport[] = [];
  /** Declarations in an order where each comes after those it uses at load. */
  readonly locals: Array<{ name: string; text: string }> = [];
  private readonly byKey = new Map<string, string>();
  private readonly taken = new Set(RESERVED);

  constructor(private readonly values: StaticValues) {}

  /** The gathered module's name for `name` as `module` uses it. */
  nameFor(module: SourceModule, name: string): string {
    const binding = module.bindings.get(name);
    if (!binding) return name;
    if (binding.kind === 'import') {
      const project = this.values.modules.resolve(module.file, binding.specifier) ?? this.values.modules.modulePath(module.file, binding.specifier);
      const source = project === undefined ? binding.specifier : srcSpecifier(project);
      return this.importName(project ?? `package:${binding.specifier}`, source, binding.imported, name, binding.typeOnly);
    }
    const key = `${module.file}#${name}`;
    const known = this.byKey.get(key);
    if (known) return known;
    const shared = this.claim(key, name === '*default*' ? pascal(path.posix.basename(module.file).replace(/\.[^.]+$/, '')) || 'Page' : name);
    this.locals.push({ name: shared, text: this.declarationText(module, name, shared) });
    return shared;
  }

  /** The name of an import of `imported` from `source`, added on first use. */
  importName(key: string, source: string, imported: string, preferred: string, typeOnly = false): string {
    const full = `${key.replace(/\.[jt]sx?$/, '')}#${imported}`;
    const known = this.byKey.get(full);
    if (known) return known;
    const name = this.claim(full, preferred);
    this.imports.push({ name, source, imported, typeOnly });
    return name;
  }

  /** Reserves a name for a declaration the caller prints itself. */
  claimLocal(module: SourceModule, name: string): string {
    return this.byKey.get(`${module.file}#${name}`) ?? this.claim(`${module.file}#${name}`, name);
  }

  /**
   * A layout made from a component that renders routes of its own: its body, with the element
   * that renders them (`hop`) replaced by the layout's children. Gives the layout's name.
   */
  layoutOf(module: SourceModule, name: string, declaration: AnyNode, hop: AnyNode): string {
    const key = `${module.file}#${name}#layout`;
    const known = this.byKey.get(key);
    if (known) return known;
    const layout = this.claim(key, `${name}Layout`);
    const fn = declaration.type === 'VariableDeclarator' ? declaration.init : declaration;
    const edits = [{ start: startOf(hop), end: endOf(hop), text: '<>{children}</>' }];
    const body = this.codeText(module, fn.body, new Map(), edits);
    const block = fn.body.type === 'BlockStatement' ? body : `{\n  return ${body};\n}`;
    this.locals.push({ name: layout, text: `function ${layout}({ children }: { children: React.ReactNode }) ${block}` });
    return layout;
  }

  /** A value as code of the gathered module. */
  valueText(value: Value): string {
    switch (value.kind) {
      case 'string':
        return quoted(value.value);
      case 'number':
      case 'boolean':
        return String(value.value);
      case 'array':
        return `[${value.items.map((item) => this.valueText(item)).join(', ')}]`;
      case 'object':
        return `{ ${[...value.props].map(([key, item]) => `${/^[A-Za-z_$][\w$]*$/.test(key) ? key : quoted(key)}: ${this.valueText(item)}`).join(', ')} }`;
      case 'code':
        return this.codeText(value.module, value.node, value.scope);
      case 'unknown':
        return this.codeText(value.module, value.node, new Map());
    }
  }

  /**
   * The text of `node` with the gathered module's names, parameters of `scope` replaced by what they
   * hold, dynamic imports written from src/, and `replacements` (ranges of the module's text) applied.
   */
  codeText(module: SourceModule, node: AnyNode, scope: Scope, replacements: Replacement[] = []): string {
    const inner = innerNames(node);
    const edits: Replacement[] = [...replacements];
    const inEdit = (candidate: AnyNode) => replacements.some((edit) => startOf(candidate) >= edit.start && endOf(candidate) <= edit.end);
    visit(node, (current, parent) => {
      if (inEdit(current)) return false;
      if ((current.type === 'MemberExpression' || current.type === 'OptionalMemberExpression') && scope.has(rootName(current) ?? '')) {
        edits.push({ start: startOf(current), end: endOf(current), text: this.valueText(this.values.evaluate(module, current, scope)) });
        return false;
      }
      if (current.type === 'ObjectProperty' && current.shorthand && current.value.type === 'Identifier') {
        const text = this.referenceText(module, current.value.name, scope, inner);
        if (text !== current.value.name) edits.push({ start: startOf(current), end: endOf(current), text: `${current.key.name}: ${text}` });
        return false;
      }
      if (current.type === 'CallExpression' && current.callee.type === 'Import' && current.arguments[0]?.type === 'StringLiteral') {
        const target = this.values.modules.modulePath(module.file, current.arguments[0].value);
        if (target !== undefined) edits.push({ start: startOf(current.arguments[0]), end: endOf(current.arguments[0]), text: quoted(srcSpecifier(target)) });
        return false;
      }
      if ((current.type === 'Identifier' || current.type === 'JSXIdentifier') && isReference(current, parent)) {
        const text = this.referenceText(module, current.name, scope, inner);
        if (text !== current.name) edits.push({ start: startOf(current), end: endOf(current), text });
      }
    });
    return splice(module.text, startOf(node), endOf(node), edits);
  }

  private referenceText(module: SourceModule, name: string, scope: Scope, inner: Set<string>): string {
    if (inner.has(name)) return name;
    const bound = scope.get(name);
    if (bound) return this.valueText(bound);
    return this.nameFor(module, name);
  }

  private claim(key: string, preferred: string): string {
    let name = preferred;
    for (let count = 2; this.taken.has(name); count++) name = `${preferred}${count}`;
    this.taken.add(name);
    this.byKey.set(key, name);
    return name;
  }

  /** A top-level declaration of `module` as a statement of the gathered module, named `shared`. */
  private declarationText(module: SourceModule, name: string, shared: string): string {
    const binding = module.bindings.get(name);
    if (binding?.kind !== 'local') return '';
    const declaration = binding.declaration as AnyNode;
    const statement = binding.statement as AnyNode;
    if (name === '*default*') return `const ${shared} = ${this.codeText(module, declaration, new Map())};`;
    if (declaration.type === 'VariableDeclarator') {
      const lazyLoader = wrappedLazyLoader(declaration.init);
      if (lazyLoader) {
        const lazy = this.importName('package:react', 'react', 'lazy', 'lazy');
        return `const ${shared} = ${lazy}(${this.codeText(module, lazyLoader, new Map())});`;
      }
      const kind = (statement.type === 'VariableDeclaration' ? statement : statement.declaration).kind;
      return `${kind} ${this.codeText(module, declaration, new Map())};`;
    }
    return this.codeText(module, declaration, new Map());
  }
}

/** Where an import of a project file is written from src/: `src/pages/Home.tsx` gives `./pages/Home`. */
export function srcSpecifier(projectPath: string): string {
  const bare = projectPath.replace(/\.[jt]sx?$/, '').replace(/\/index$/, '');
  const relative = path.posix.relative('src', bare);
  return relative.startsWith('..') ? relative : `./${relative}`;
}

/**
 * The loader of a lazy page written through a helper of the app's own (`lazyLoad(() => import(...))`,
 * `Loadable(lazy(() => ...))`), so the page is loaded with React's `lazy` as the planner knows it;
 * undefined for a plain `lazy(...)` or anything else.
 */
function wrappedLazyLoader(init: AnyNode | null | undefined): AnyNode | undefined {
  if (!init || init.type !== 'CallExpression') return undefined;
  const callee = init.callee;
  const plainLazy = (callee.type === 'Identifier' && callee.name === 'lazy') || (callee.type === 'MemberExpression' && callee.property?.name === 'lazy');
  if (plainLazy) return undefined;
  for (const argument of init.arguments) {
    if ((argument.type === 'ArrowFunctionExpression' || argument.type === 'FunctionExpression') && importsModule(argument)) return argument;
    const nested = wrappedLazyLoader(argument);
    if (nested) return nested;
    if (argument.type === 'CallExpression' && argument.arguments[0] && importsModule(argument.arguments[0])) return argument.arguments[0];
  }
  return undefined;
}

function importsModule(loader: AnyNode): boolean {
  let found = false;
  visit(loader.body ?? loader, (node) => {
    if (node.type === 'CallExpression' && node.callee.type === 'Import') found = true;
  });
  return found && (loader.type === 'ArrowFunctionExpression' || loader.type === 'FunctionExpression');
}

/** Names declared inside `node` (parameters, inner variables and functions), which shadow the module's. */
function innerNames(node: AnyNode): Set<string> {
  const names = new Set<string>();
  const addPattern = (pattern: AnyNode | null | undefined) =>
    visit(pattern, (inner, parent) => {
      if (inner.type === 'Identifier' && !(parent?.type === 'ObjectProperty' && parent.key === inner && !parent.shorthand)) names.add(inner.name);
      if (inner.type === 'AssignmentPattern') {
        addPattern(inner.left);
        return false;
      }
    });
  visit(node, (inner) => {
    if (inner !== node && (inner.type === 'FunctionDeclaration' || inner.type === 'ClassDeclaration') && inner.id) names.add(inner.id.name);
    if (inner.type === 'VariableDeclarator' && inner !== node) addPattern(inner.id);
    if (inner.params) for (const parameter of inner.params) addPattern(parameter);
    if (inner.type === 'CatchClause') addPattern(inner.param);
  });
  return names;
}

function isReference(node: AnyNode, parent: AnyNode | undefined): boolean {
  if (!parent) return true;
  if (node.type === 'JSXIdentifier') {
    if (parent.type === 'JSXOpeningElement' || parent.type === 'JSXClosingElement') return /^[A-Z_$]/.test(node.name) || node.name.includes('.');
    return parent.type === 'JSXMemberExpression' && parent.object === node;
  }
  if ((parent.type === 'MemberExpression' || parent.type === 'OptionalMemberExpression') && parent.property === node && !parent.computed) return false;
  if (REFERENCE_KEYS.has(parent.type) && parent.key === node && !parent.computed) return false;
  if (parent.type === 'TSQualifiedName' && parent.right === node) return false;
  if (['LabeledStatement', 'BreakStatement', 'ContinueStatement'].includes(parent.type)) return false;
  return true;
}

function rootName(node: AnyNode): string | undefined {
  let current = node;
  while (current.type === 'MemberExpression' || current.type === 'OptionalMemberExpression') current = current.object;
  return current.type === 'Identifier' ? current.name : undefined;
}

function splice(text: string, start: number, end: number, edits: Replacement[]): string {
  let out = '';
  let at = start;
  for (const edit of [...edits].sort((a, b) => a.start - b.start)) {
    if (edit.start < at) continue;
    out += text.slice(at, edit.start) + edit.text;
    at = edit.end;
  }
  return out + text.slice(at, end);
}

export function quoted(text: string): string {
  return `'${text.replace(/\\/g, '\\\\').replace(/'/g, "\\'")}'`;
}
