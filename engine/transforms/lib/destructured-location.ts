import type { ASTPath, JSCodeshift } from 'jscodeshift';
import { buildBrowserHash, buildHookValue, buildSearchString } from './location-values.js';
import { isCallOf, propertyKeyName } from './node-shapes.js';
import { keepReplacedComments } from './replaced-statement-comments.js';

// Nodes are read by shape; the checks before each access stand in for the toolkit's narrow types.
type AnyNode = any;

type LocationProperty = 'pathname' | 'search' | 'hash' | 'state' | 'key';
const LOCATION_PROPERTIES: LocationProperty[] = ['pathname', 'search', 'hash', 'state', 'key'];

/**
 * `const { pathname, search } = useLocation();` cannot become a `usePathname()` call: that returns a
 * string, so every destructured name would be undefined. Each property becomes a declaration of its
 * own instead, in pattern order and under its local name: `pathname` from `usePathname()`, `search`
 * from `searchParams.toString()` (after one `searchParams` declaration, unless the same statement
 * list already binds that name), `hash` read in the browser, `state` as `null` typed `any`, which has no
 * counterpart. `declareSearchParams` asks for the `searchParams` declaration even without a
 * `search` property, for reads of `.search` elsewhere that the caller rewrites.
 *
 * Returns the "next/navigation" hooks that the new declarations call. Changes nothing and returns
 * undefined unless the pattern holds only those four plain keys (no default, rest element or
 * computed key) and the declaration is a statement of its own, with no other `useLocation()`
 * declarator beside it.
 */
export function expandDestructuredLocation(
  j: JSCodeshift,
  declarator: ASTPath<AnyNode>,
  { declareSearchParams = false } = {},
): string[] | undefined {
  const properties = locationProperties(declarator.node);
  const declaration = declarator.parent as ASTPath<AnyNode>;
  if (!properties || !Array.isArray(declaration.parentPath?.value)) return undefined;
  const siblings: AnyNode[] = declaration.node.declarations;
  if (siblings.some((other) => other !== declarator.node && isCallOf(other.init, 'useLocation'))) return undefined;

  const hooks = new Set<string>();
  const kind = declaration.node.kind;
  const hasSearchParams = bindsInStatementList(declaration, 'searchParams');
  const replacements: AnyNode[] = [];
  const ensureSearchParams = () => {
    if (hooks.has('useSearchParams') || hasSearchParams) return;
    replacements.push(buildHookValue(j, 'searchParams', 'useSearchParams'));
    hooks.add('useSearchParams');
  };
  for (const { key, name } of properties) {
    if (key === 'pathname' || key === 'key') hooks.add('usePathname');
    if (key === 'search') ensureSearchParams();
    const id = j.identifier(name);
    // React Router types the state `any`; a bare `null` would type every read of it `never`.
    if (key === 'state') id.typeAnnotation = j.tsTypeAnnotation(j.tsAnyKeyword());
    replacements.push(j.variableDeclaration(kind, [j.variableDeclarator(id, buildPropertyValue(j, key))]));
  }
  if (declareSearchParams) ensureSearchParams();

  // Declarators sharing the statement keep their place around the expanded one.
  const index = siblings.indexOf(declarator.node);
  const before = siblings.slice(0, index);
  const after = siblings.slice(index + 1);
  if (before.length > 0) replacements.unshift(j.variableDeclaration(kind, before));
  if (after.length > 0) replacements.push(j.variableDeclaration(kind, after));
  keepReplacedComments(declaration.node, replacements);
  declaration.replace(...replacements);
  return [...hooks];
}

/** The pattern's keys and local names when it destructures only plain location properties. */
function locationProperties(declarator: AnyNode): { key: LocationProperty; name: string }[] | undefined {
  if (declarator.id?.type !== 'ObjectPattern' || !isCallOf(declarator.init, 'useLocation')) return undefined;
  const found = [];
  for (const property of declarator.id.properties as AnyNode[]) {
    if (property.type !== 'ObjectProperty') return undefined;
    const key = propertyKeyName(property) as LocationProperty | undefined;
    if (!key || !LOCATION_PROPERTIES.includes(key) || property.value?.type !== 'Identifier') return undefined;
    found.push({ key, name: property.value.name as string });
  }
  return found.length > 0 ? found : undefined;
}

function buildPropertyValue(j: JSCodeshift, key: LocationProperty) {
  // `key` changes with every navigation, as the path name does.
  if (key === 'pathname' || key === 'key') return j.callExpression(j.identifier('usePathname'), []);
  if (key === 'search') return buildSearchString(j);
  if (key === 'hash') return buildBrowserHash(j);
  return j.nullLiteral();
}

/**
 * Whether a statement of the list holding `statement`, or a parameter of the function whose body
 * that list is, binds `name`: declaring it again there would not parse.
 */
export function bindsInStatementList(statement: ASTPath, name: string): boolean {
  const list = statement.parentPath.value as AnyNode[];
  const owner: AnyNode = statement.parent?.node;
  const fn: AnyNode = owner?.type === 'BlockStatement' ? statement.parent.parent?.node : undefined;
  const parameters: AnyNode[] = fn && fn.body === owner && Array.isArray(fn.params) ? fn.params : [];
  return [...parameters.flatMap(bindingNames), ...list.flatMap(statementBindings)].includes(name);
}

function statementBindings(statement: AnyNode): string[] {
  const declared = statement?.type === 'ExportNamedDeclaration' ? statement.declaration : statement;
  if (declared?.type === 'VariableDeclaration') return declared.declarations.flatMap((d: AnyNode) => bindingNames(d.id));
  if (declared?.type === 'FunctionDeclaration' || declared?.type === 'ClassDeclaration') return bindingNames(declared.id);
  return [];
}

function bindingNames(pattern: AnyNode): string[] {
  switch (pattern?.type) {
    case 'Identifier':
      return [pattern.name];
    case 'ObjectPattern':
      return pattern.properties.flatMap((property: AnyNode) => bindingNames(property.type === 'RestElement' ? property : property.value));
    case 'ArrayPattern':
      return pattern.elements.flatMap(bindingNames);
    case 'RestElement':
      return bindingNames(pattern.argument);
    case 'AssignmentPattern':
      return bindingNames(pattern.left);
    case 'TSParameterProperty':
      return bindingNames(pattern.parameter);
    default:
      return [];
  }
}
