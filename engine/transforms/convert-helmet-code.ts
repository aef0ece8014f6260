import chalk from 'chalk';
import type {
  ASTNode,
  ASTPath,
  Collection,
  ImportDeclaration,
  JSXElement,
  JSXFragment,
  JSXText,
} from 'jscodeshift';
import { codeSnippet } from './lib/code-snippet.js';
import { captureTransformFailure } from './lib/report-transform-failure.js';
import { holdFileHeader, restoreFileHeader } from './lib/file-header-comments.js';
import { keepHashbangLineBreak } from './lib/hashbang-line-break.js';
import { createNoteLineStatements, type NoteLineStatements } from './lib/note-line-statements.js';
import { parserForExtension } from './lib/parser-for-extension.js';
import { runCodemod, type TreeCodemod } from './lib/codemod-frame.js';
import { findAll, firstFound } from './lib/find-all.js';
import { safeError, safeLog } from '../kernel/safe-console.js';

// Head management of any file is parsed as TSX, whatever its extension.
const j = parserForExtension('tsx');

const HEAD_PACKAGES = new Set(['react-helmet', 'react-helmet-async', '@docusaurus/Head', '@reach/router']);

const SERVER_RENDER_NOTE = ' Next.js handles head rendering automatically';
const PROVIDER_NOTE = ' HelmetProvider removed - Next.js handles head content without providers';
const HEAD_HOOK_NOTE = ' Converted from useHelmet to use Next.js Head component';

const PROVIDER_WARNING = '⚠️  Removing HelmetProvider - Next.js handles head content without providers';
const FAILURE_WARNING = 'Warning: Failed to convert React Helmet code. Returning original code to prevent data loss. Error ID: ';
const FAILURE_CAUSES = [
  'Common causes:',
  '- Complex Helmet configurations',
  '- Dynamic meta tags with complex logic',
  '- Nested Helmet components',
  'Consider manually reviewing and updating the head management code.',
];

interface HelmetWork {
  notes: NoteLineStatements;
}

/**
 * Turns React Helmet head management into the Next.js `Head` component. Never throws: on failure
 * the input comes back unchanged after a warning, so no caller can lose a file's text.
 */
export const helmetCodemod: TreeCodemod<HelmetWork> = {
  kind: 'tree',
  name: 'helmet',
  parser: 'tsx',
  print: {},
  accepts: () => true,
  mustParse: () => true,
  // Every name this codemod looks for holds "Helmet", and every import it drops names a head package.
  mayApply: (text) => text.includes('Helmet') || [...HEAD_PACKAGES].some((name) => text.includes(name)) || /\\[ux]/.test(text),
  printsUnchanged: true,
  find: () => ({ notes: createNoteLineStatements(j) }),
  mutate(_j, root, { notes }) {
    const header = holdFileHeader(root);
    if (removeHelmetImports(root)) insertHeadImport(root);
    renameHelmetElements(root);
    neutraliseServerRender(root, notes);
    removeHelmetProviders(root);
    removeUnusedProviderImports(root);
    noteHeadHooks(root);
    restoreFileHeader(root, header);
    keepHashbangLineBreak(root);
  },
  finish: (printed, { notes }) => notes.fill(printed),
  fail(error, text) {
    const eventId = captureTransformFailure(error, {
      extra: { codeSnippet: codeSnippet(text) },
      tags: { converter: 'helmet' },
    });
    safeError(`${FAILURE_WARNING}${eventId}`);
    safeError(FAILURE_CAUSES.join('\n'));
    return text;
  },
};

/** The codemod on one text. */
export function convertHelmetCode(code: string): string {
  return runCodemod(helmetCodemod, code, 'head.tsx');
}

function isHelmetSpecifier(specifier: NonNullable<ImportDeclaration['specifiers']>[number]): boolean {
  if (specifier.type === 'ImportDefaultSpecifier') return specifier.local?.name === 'Helmet';
  if (specifier.type !== 'ImportSpecifier') return false;
  const imported = specifier.imported as { name?: string; value?: string };
  return (imported.name ?? imported.value) === 'Helmet';
}

/** Drops the Helmet specifiers of the head packages' imports; true when any was there. */
function removeHelmetImports(root: Collection): boolean {
  let importedHelmet = false;
  findAll(root, j.ImportDeclaration)
    .filter((path) => HEAD_PACKAGES.has(String(path.node.source.value)))
    .forEach((path) => {
      const specifiers = path.node.specifiers ?? [];
      const kept = specifiers.filter((specifier) => !isHelmetSpecifier(specifier));
      if (kept.length < specifiers.length) importedHelmet = true;
      if (kept.length === 0) path.prune();
      else if (kept.length < specifiers.length) path.node.specifiers = kept;
    });
  return importedHelmet;
}

function insertHeadImport(root: Collection): void {
  const headImport = j.importDeclaration([j.importDefaultSpecifier(j.identifier('Head'))], j.stringLiteral('next/head'));
  const firstImport = firstFound(root, j.ImportDeclaration);
  if (firstImport) firstImport.insertBefore(headImport);
  else root.get().node.program.body.unshift(headImport);
}

function renameHelmetElements(root: Collection): void {
  findAll(root, j.JSXElement, { openingElement: { name: { type: 'JSXIdentifier', name: 'Helmet' } } }).forEach((path) => {
    renameElement(path.node, 'Head');
  });
}

function renameElement(element: JSXElement, name: string): void {
  element.openingElement.name = j.jsxIdentifier(name);
  if (element.closingElement) element.closingElement.name = j.jsxIdentifier(name);
}

/** `Helmet.renderStatic()` has nothing to collect under Next.js. */
function neutraliseServerRender(root: Collection, notes: NoteLineStatements): void {
  findAll(root, j.CallExpression, {
      callee: {
        computed: false,
        object: { type: 'Identifier', name: 'Helmet' },
        property: { type: 'Identifier', name: 'renderStatic' },
      },
    })
    .forEach((path) => {
      const parent = path.parent.node as ASTNode;
      if (parent.type === 'VariableDeclarator' && parent.init === path.node) {
        const emptyObject = j.objectExpression([]);
        addLeadingNote(emptyObject, SERVER_RENDER_NOTE);
        path.replace(emptyObject);
      } else if (parent.type === 'ExpressionStatement' && parent.expression === path.node) {
        notes.replace(path.parent, SERVER_RENDER_NOTE);
      }
    });
}

function addLeadingNote(node: ASTNode, text: string): void {
  const commented = node as { comments?: unknown[] | null };
  commented.comments = [...(commented.comments ?? []), j.commentLine(text, true, false)];
}

function findFirstProvider(root: Collection): ASTPath<JSXElement> | undefined {
  return firstFound(root, j.JSXElement, undefined, { openingElement: { name: { type: 'JSXIdentifier', name: 'HelmetProvider' } } });
}

/**
 * Takes every HelmetProvider out of the tree, keeping what it wrapped. Searched afresh after each
 * removal, outermost first, because a removal moves the providers nested inside it.
 */
function removeHelmetProviders(root: Collection): void {
  for (let path = findFirstProvider(root); path; path = findFirstProvider(root)) {
    const children = path.node.children ?? [];
    if (children.length === 0) {
      removeEmptyProvider(path);
      continue;
    }
    safeLog(chalk.yellow(PROVIDER_WARNING));
    const kept = children.filter((child) => !isBlankText(child));
    const replacement: JSXElement | JSXFragment =
      kept.length === 1 && kept[0].type === 'JSXElement'
        ? kept[0]
        : j.jsxFragment(j.jsxOpeningFragment(), j.jsxClosingFragment(), kept);
    if (isJsxContainer(path.parent.node)) replaceAmongJsxChildren(path, replacement);
    else {
      addLeadingNote(replacement, PROVIDER_NOTE);
      path.replace(replacement);
    }
  }
}

/** A provider import nothing reads any more would fail the type check as an unused name. */
function removeUnusedProviderImports(root: Collection): void {
  findAll(root, j.ImportDeclaration)
    .filter((path) => HEAD_PACKAGES.has(String(path.node.source.value)))
    .forEach((path) => {
      const specifiers = path.node.specifiers ?? [];
      const kept = specifiers.filter((specifier) => !(isProviderSpecifier(specifier) && !isRead(root, specifier.local?.name)));
      if (kept.length === specifiers.length) return;
      if (kept.length === 0) path.prune();
      else path.node.specifiers = kept;
    });
}

function isProviderSpecifier(specifier: NonNullable<ImportDeclaration['specifiers']>[number]): boolean {
  if (specifier.type !== 'ImportSpecifier') return false;
  const imported = specifier.imported as { name?: string; value?: string };
  return (imported.name ?? imported.value) === 'HelmetProvider';
}

/** Whether anything besides an import names `name`, as a value or as a JSX tag. */
function isRead(root: Collection, name: unknown): boolean {
  if (typeof name !== 'string') return false;
  const outsideImports = (path: ASTPath) => !String((path.parent?.node as ASTNode | undefined)?.type).startsWith('Import');
  return firstFound(root, j.Identifier, outsideImports, { name }) !== undefined || firstFound(root, j.JSXIdentifier, undefined, { name }) !== undefined;
}

/**
 * A childless provider renders nothing: it drops out of a list, a statement or a return; where an
 * expression must stay (an arrow's body, a branch, an attribute value) `null` takes its place.
 */
function removeEmptyProvider(path: ASTPath<JSXElement>): void {
  const parentType = path.parent.node.type;
  if (Array.isArray(path.parentPath.value) || parentType === 'ExpressionStatement' || parentType === 'ReturnStatement') {
    path.prune();
  } else if (parentType === 'JSXAttribute') {
    path.replace(j.jsxExpressionContainer(j.nullLiteral()));
  } else {
    path.replace(j.nullLiteral());
  }
}

function isBlankText(node: ASTNode): boolean {
  return node.type === 'JSXText' && (node as JSXText).value.trim() === '';
}

function isJsxContainer(node: ASTNode): boolean {
  return node.type === 'JSXElement' || node.type === 'JSXFragment';
}

/**
 * Among JSX children a line comment would render as text, so the note becomes a JSX comment
 * container on the line above the replacement, indented like the provider was.
 */
function replaceAmongJsxChildren(path: ASTPath<JSXElement>, replacement: JSXElement | JSXFragment): void {
  const empty = j.jsxEmptyExpression();
  (empty as { comments?: unknown[] }).comments = [j.commentBlock(`${PROVIDER_NOTE} `, false, true)];
  const note = j.jsxExpressionContainer(empty);
  const siblings = path.parent.node.children as ASTNode[];
  const before = siblings[(path.name as number) - 1];
  const lineBreak = before?.type === 'JSXText' ? /\n[ \t]*$/.exec((before as JSXText).value)?.[0] : undefined;
  if (lineBreak) path.replace(note, j.jsxText(lineBreak), replacement);
  else path.replace(note, replacement);
}

/** Marks head hooks written as arrow functions; their `<Helmet>` already became `<Head>`. */
function noteHeadHooks(root: Collection): void {
  const noted = new Set<ASTNode>();
  findAll(root, j.VariableDeclarator, { id: { type: 'Identifier' }, init: { type: 'ArrowFunctionExpression' } })
    .filter((path) => (path.node.id as { name: string }).name.includes('useHelmet'))
    .forEach((path) => {
      const declaration = path.parent;
      const exported = declaration.parent?.node.type === 'ExportNamedDeclaration';
      const statement: ASTNode = exported ? declaration.parent.node : declaration.node;
      if (noted.has(statement)) return;
      noted.add(statement);
      addLeadingNote(statement, HEAD_HOOK_NOTE);
    });
}
