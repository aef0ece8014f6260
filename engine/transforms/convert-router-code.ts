import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { expandDestructuredLocation } from './lib/destructured-location.js';
import { holdFileHeader, restoreFileHeader } from './lib/file-header-comments.js';
import { runCodemod, type TreeCodemod } from './lib/codemod-frame.js';
import { isScriptExtension } from './lib/file-extension.js';
import { keepHashbangLineBreak } from './lib/hashbang-line-break.js';
import { insertAtModuleTop } from './lib/insert-at-module-top.js';
import { renameLinkToHref } from './lib/link-href.js';
import { rewriteNavigateCalls } from './lib/navigate-calls.js';
import { addChildrenProperty, addChildrenType, buildChildrenProperty, fcAnnotation } from './lib/children-prop.js';
import { buildLinkImport, buildNavigationImport } from './lib/next-imports.js';
import { isCallOf, isIdentifierNamed, isMemberOf, propertyKeyName } from './lib/node-shapes.js';
import { takeReactRouterImports } from './lib/react-router-imports.js';
import { errorMessage } from '../kernel/error-message.js';
import { reportTransformFailure } from './lib/report-transform-failure.js';
import { legacyRouterFailureMessage, unsupportedExtensionMessage } from './lib/router-messages.js';
import { findAll } from './lib/find-all.js';

// Nodes are read by shape; the checks before each access stand in for the toolkit's narrow types.
type AnyNode = any;

// What each React Router hook turns into on the Next.js side; `useSearchParams` has no entry here.
const HOOK_REPLACEMENTS: Record<string, string[]> = {
  useNavigate: ['useRouter'],
  useParams: ['useParams'],
  useLocation: ['usePathname'],
};

// Names the router values are renamed to.
const RENAMES: Record<string, string> = { navigate: 'router', location: 'pathname' };

/**
 * The first-generation router rewrite: React Router navigation to "next/navigation" and "next/link",
 * `<Outlet />` to `{children}`, and a `children` prop for every `FC`-typed component. It renames by
 * name wherever the names stand, so it looks at every file it is given.
 */
export const routerCodemod: TreeCodemod<true> = {
  kind: 'tree',
  name: 'router',
  print: {},
  accepts(file) {
    if (!isScriptExtension(file.extension)) throw new Error(unsupportedExtensionMessage(file.extension));
    return true;
  },
  mustParse: () => true,
  mayApply: () => true,
  printsUnchanged: true,
  find: () => true,
  mutate: (j, root) => rewrite(j, root),
  fail(error, text, file) {
    const eventId = reportTransformFailure(error, { filePath: file.path, code: text, converter: 'router', fileType: file.extension });
    throw new Error(legacyRouterFailureMessage(eventId, file.path, errorMessage(error)));
  },
};

/** The codemod on one text. */
export function convertRouterCode(code: string, filePath: string): string {
  return runCodemod(routerCodemod, code, filePath);
}

function rewrite(j: JSCodeshift, root: Collection): void {
  const header = holdFileHeader(root);

  const { importsLink, navigationNames } = takeReactRouterImports(j, root, HOOK_REPLACEMENTS);
  for (const hook of expandDestructuredLocations(j, root)) {
    if (!navigationNames.includes(hook)) navigationNames.push(hook);
  }
  addNextImports(j, root, importsLink, navigationNames);

  renameHooks(j, root);
  rewriteNavigateCalls(j, root);
  renameLinkToHref(j, root);
  renameObjectPatterns(j, root);
  renameDependencyArrays(j, root);
  renameReturnedProperties(j, root);
  replacePathnameReads(j, root);
  replaceOutlets(j, root);
  addChildrenToFcComponents(j, root);

  restoreFileHeader(root, header);
  keepHashbangLineBreak(root);
}

/**
 * New declarations go on top whatever the file already imports; only a name that an import from
 * the same module already binds is left out, since binding it twice would not parse.
 */
function addNextImports(j: JSCodeshift, root: Collection, importsLink: boolean, navigationNames: string[]): void {
  const imports = [];
  if (importsLink && !bindsFrom(j, root, 'next/link', 'Link')) imports.push(buildLinkImport(j));
  const missing = navigationNames.filter((name) => !bindsFrom(j, root, 'next/navigation', name));
  if (missing.length > 0) imports.push(buildNavigationImport(j, missing));
  insertAtModuleTop(root, imports);
}

function bindsFrom(j: JSCodeshift, root: Collection, source: string, localName: string): boolean {
  return findAll(root, j.ImportDeclaration, { source: { value: source } })
    .some((path) => (path.node.specifiers ?? []).some((specifier) => specifier.local?.name === localName));
}

/** Destructured `useLocation()` results, one declaration per property; returns the hooks now called. */
function expandDestructuredLocations(j: JSCodeshift, root: Collection): string[] {
  const hooks: string[] = [];
  findAll(root, j.VariableDeclarator)
    .filter((path) => isCallOf(path.node.init, 'useLocation'))
    .forEach((path) => {
      hooks.push(...(expandDestructuredLocation(j, path) ?? []));
    });
  return hooks;
}

function renameHooks(j: JSCodeshift, root: Collection): void {
  const hooks: Record<string, { hook: string; from: string; to: string }> = {
    useNavigate: { hook: 'useRouter', from: 'navigate', to: 'router' },
    useLocation: { hook: 'usePathname', from: 'location', to: 'pathname' },
  };
  findAll(root, j.VariableDeclarator).forEach((path) => {
    const init: AnyNode = path.node.init;
    const rename = Object.entries(hooks).find(([hook]) => isCallOf(init, hook))?.[1];
    if (!rename) return;
    init.callee.name = rename.hook;
    if (isIdentifierNamed(path.node.id, rename.from)) (path.node.id as AnyNode).name = rename.to;
  });
}

/**
 * `{ navigate }` becomes `{ router }`; a renamed binding keeps its own name (`{ navigate: goTo }`
 * becomes `{ router: goTo }`, `{ navigate = f }` becomes `{ router: navigate = f }`), since the code
 * below still uses it.
 */
function renameObjectPatterns(j: JSCodeshift, root: Collection): void {
  // Only what a hook hands back: a component's own props named `location` or `navigate` stay.
  findAll(root, j.ObjectPattern).filter((path) => path.parent?.node.type === 'VariableDeclarator').forEach((path) => {
    for (const property of path.node.properties as AnyNode[]) {
      const oldName = property.type === 'ObjectProperty' ? propertyKeyName(property) : undefined;
      if (!oldName || !Object.hasOwn(RENAMES, oldName)) continue;
      const newName = RENAMES[oldName];
      property.key = j.identifier(newName);
      if (isIdentifierNamed(property.value, oldName)) property.value.name = newName;
      if (property.shorthand && !isIdentifierNamed(property.value, newName)) property.shorthand = false;
    }
  });
}

function renameDependencyArrays(j: JSCodeshift, root: Collection): void {
  findAll(root, j.CallExpression)
    .filter((path) => isCallOf(path.node, 'useEffect', { includeOptional: true }))
    .forEach((path) => {
      const dependencies = path.node.arguments[1] as AnyNode;
      if (dependencies?.type !== 'ArrayExpression') return;
      dependencies.elements.forEach((element: AnyNode, index: number) => {
        if (isIdentifierNamed(element, 'navigate')) element.name = 'router';
        else if (isMemberOf(element, 'location', 'pathname')) dependencies.elements[index] = j.identifier('pathname');
      });
    });
}

/** `return { navigate, location }` and `return { navigate: navigate }` name the renamed values. */
function renameReturnedProperties(j: JSCodeshift, root: Collection): void {
  findAll(root, j.ReturnStatement, { argument: { type: 'ObjectExpression' } }).forEach((path) => {
    for (const property of (path.node.argument as AnyNode).properties as AnyNode[]) {
      const oldName = property.type === 'ObjectProperty' ? propertyKeyName(property) : undefined;
      if (!oldName || !Object.hasOwn(RENAMES, oldName)) continue;
      if (!property.shorthand && !isIdentifierNamed(property.value, oldName)) continue;
      property.key = j.identifier(RENAMES[oldName]);
      property.value = j.identifier(RENAMES[oldName]);
    }
  });
}

function replacePathnameReads(j: JSCodeshift, root: Collection): void {
  findAll(root, j.MemberExpression)
    .filter((path) => isMemberOf(path.node, 'location', 'pathname'))
    .forEach((path) => {
      path.replace(j.identifier('pathname'));
    });
}

/**
 * `<Outlet />` becomes `{children}` among markup and as an attribute value; where it stands as an
 * expression (returned, an arrow's body, a branch) the container would read as an object literal,
 * so the plain `children` takes its place.
 */
function replaceOutlets(j: JSCodeshift, root: Collection): void {
  findAll(root, j.JSXElement, { openingElement: { name: { type: 'JSXIdentifier', name: 'Outlet' } } })
    .forEach((path) => {
      const parentType = (path.parent as ASTPath<AnyNode>).node.type;
      const inMarkup = ['JSXElement', 'JSXFragment', 'JSXAttribute'].includes(parentType);
      path.replace(inMarkup ? j.jsxExpressionContainer(j.identifier('children')) : j.identifier('children'));
    });
}

function addChildrenToFcComponents(j: JSCodeshift, root: Collection): void {
  findAll(root, j.VariableDeclaration).forEach((path) => {
    for (const declarator of path.node.declarations as AnyNode[]) {
      const annotation = fcAnnotation(declarator);
      if (!annotation) continue;
      addChildrenType(j, annotation);
      const init = declarator.init;
      if (init?.type === 'ArrowFunctionExpression') addChildrenParameter(j, init);
    }
  });
}

function addChildrenParameter(j: JSCodeshift, arrow: AnyNode): void {
  if (arrow.params.length === 0) {
    arrow.params = [j.objectPattern([buildChildrenProperty(j)])];
    return;
  }
  const [pattern] = arrow.params;
  if (arrow.params.length === 1 && pattern.type === 'ObjectPattern') addChildrenProperty(j, pattern);
}
