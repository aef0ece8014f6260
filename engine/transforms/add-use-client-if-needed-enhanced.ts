import type { Collection, JSCodeshift } from 'jscodeshift';
import { runCodemod, type CodemodFile, type TextCodemod, type TreeAccess } from './lib/codemod-frame.js';
import { isScriptExtension } from './lib/file-extension.js';
import { insertUseClientDirective } from './lib/insert-use-client-directive.js';
import { errorMessage } from '../kernel/error-message.js';
import { reportTransformFailure } from './lib/report-transform-failure.js';
import { findAll, firstFound } from './lib/find-all.js';
import { safeError, safeLog } from '../kernel/safe-console.js';

/** Signs in the text that a component runs in the browser, tested in this order. */
const CLIENT_TEXT_PATTERNS: ReadonlyArray<{ pattern: RegExp; reason: string }> = [
  { pattern: /use(State|Effect|Reducer|Context|Callback|Memo|Ref|ImperativeHandle|LayoutEffect|DebugValue)/, reason: 'React hooks' },
  // A context's value only exists on the client side of the boundary, where its provider renders.
  { pattern: /\bcreateContext\b/, reason: 'React context' },
  { pattern: /\b(window|document|navigator|localStorage|sessionStorage|location|history)\b/, reason: 'Browser APIs' },
  { pattern: /\bon(Click|Change|Submit|Load|Error|Focus|Blur|KeyDown|KeyUp|MouseOver|MouseOut)/, reason: 'Event handlers' },
  { pattern: /\.(querySelector|getElementById|createElement|addEventListener)/, reason: 'DOM manipulation' },
  { pattern: /\.(preventDefault|stopPropagation|target\.value)/, reason: 'Form handling' },
  { pattern: /use(Router|Pathname|SearchParams)/, reason: 'Next.js client hooks' },
  { pattern: /\.(toast|useToast|useQuery|useMutation)/, reason: 'Client-side libraries' },
  { pattern: /\.(animate|gsap|framer|lottie)/, reason: 'Animation libraries' },
  { pattern: /\.(files|FileReader|FormData|Blob)/, reason: 'File handling' },
  { pattern: /\.(canvas|getContext|WebGL)/, reason: 'Canvas/Graphics' },
  { pattern: /\.(play|pause|currentTime|volume)/, reason: 'Media controls' },
];

/** Import sources (as substrings) of libraries that only work in the browser. */
const BROWSER_LIBRARIES = [
  'react-dropzone',
  'react-query',
  '@tanstack/react-query',
  'react-hook-form',
  'use-toast',
  'framer-motion',
  'react-spring',
  'react-transition-group',
];

/** Signs that a module must stay a server component. */
const SERVER_PATTERNS = [
  /export\s+default\s+async\s+function/,
  /export\s+async\s+function/,
  /async\s+function\s+\w+\s*\([^)]*\)\s*{[^}]*return\s+</,
  /cookies\(\)/,
  /headers\(\)/,
  /notFound\(\)/,
  /redirect\(\)/,
  /generateMetadata/,
  /generateStaticParams/,
];

/**
 * Adds `'use client';` to a TypeScript module that shows signs of running in the browser, saying
 * why. Never throws: on failure the input comes back unchanged after an error line.
 */
export const useClientEnhancedCodemod: TextCodemod = {
  kind: 'text',
  name: 'use-client-enhanced',
  run: addClientDirective,
};

/** Keeps server components as they are; anything else goes to the enhanced adder. */
export const smartUseClientCodemod: TextCodemod = {
  kind: 'text',
  name: 'use-client-smart',
  run(text, file, access) {
    if (shouldRemainServerComponent(text, file.path)) {
      safeLog(`🖥️ Keeping ${file.path} as server component`);
      return text;
    }
    return addClientDirective(text, file, access);
  },
};

function addClientDirective(code: string, file: CodemodFile, access: TreeAccess): string {
  if (!isScriptExtension(file.extension)) return code;
  try {
    // A text that does not parse fails here; the tree itself is parsed only for a search that needs it.
    access.checkSyntax();
    const tree = lazyTree(access);
    if (isMarkedClient(tree, code)) return code;
    const reason = clientTextReason(code) ?? clientTreeReason(tree, code);
    // Nothing changed in the tree: this only turns every line break into a line feed.
    if (!reason) return access.lineFeeds();
    safeLog(`🔧 Adding "use client" to ${file.path}: ${reason}`);
    return insertUseClientDirective(code);
  } catch (error) {
    reportTransformFailure(error, { filePath: file.path, code, converter: 'use-client-enhanced', fileType: file.extension });
    safeError(`❌ Error adding use client directive to ${file.path}: ${errorMessage(error)}`);
    return code;
  }
}

/** The enhanced adder on one text. */
export function addUseClientIfNeededEnhanced(code: string, filePath: string): string {
  return runCodemod(useClientEnhancedCodemod, code, filePath);
}

/** True for texts that must stay server components (async components, server-only calls). */
export function shouldRemainServerComponent(code: string, _filePath: string): boolean {
  return SERVER_PATTERNS.some((pattern) => pattern.test(code));
}

/** The smart adder on one text. */
export function smartAddUseClient(code: string, filePath: string): string {
  return runCodemod(smartUseClientCodemod, code, filePath);
}

type LazyTree = () => { j: JSCodeshift; root: Collection };

function lazyTree(access: TreeAccess): LazyTree {
  let tree: { j: JSCodeshift; root: Collection } | undefined;
  return () => (tree ??= access.tree());
}

/** The directive is already there if the text names it in either quotes, or a literal or JSX text holds it. */
function isMarkedClient(tree: LazyTree, code: string): boolean {
  if (code.includes("'use client'") || code.includes('"use client"')) return true;
  // A literal or JSX text can only hold it as written, through an escape or through a character reference.
  if (!/use client|\\|&#/.test(code)) return false;
  return finds(tree, (j, root) => firstFound(root, j.Literal, (path) => (path.node as { value?: unknown }).value === 'use client'));
}

/** Whether `search` finds anything in the tree, parsed now if no search needed it before. */
function finds(tree: LazyTree, search: (j: JSCodeshift, root: Collection) => unknown): boolean {
  const { j, root } = tree();
  return search(j, root) !== undefined;
}

function clientTextReason(code: string): string | undefined {
  return CLIENT_TEXT_PATTERNS.find(({ pattern }) => pattern.test(code))?.reason;
}

function clientTreeReason(tree: LazyTree, code: string): string | undefined {
  // Each search runs only where the text can hold what it looks for (an escape can spell a name).
  const escaped = /\\[ux]/.test(code);
  const callsHook =
    (escaped || /\buse[A-Z]/.test(code)) &&
    finds(tree, (j, root) => firstFound(root, j.CallExpression, (path) => /^use[A-Z]/.test((path.node.callee as { name: string }).name), { callee: { type: 'Identifier' } }));
  if (callsHook) return 'React hooks detected';
  const hasEventAttribute =
    /\bon[A-Z]/.test(code) &&
    finds(tree, (j, root) => firstFound(root, j.JSXAttribute, (path) => /^on[A-Z]/.test(String(path.node.name.name)), { name: { type: 'JSXIdentifier' } }));
  if (hasEventAttribute) return 'Event handlers detected';
  const importsBrowserLibrary =
    (escaped || BROWSER_LIBRARIES.some((library) => code.includes(library))) &&
    finds(tree, (j, root) => firstFound(root, j.ImportDeclaration, (path) => BROWSER_LIBRARIES.some((library) => String(path.node.source.value).includes(library))));
  if (importsBrowserLibrary) return 'Browser library imports detected';
  return undefined;
}
