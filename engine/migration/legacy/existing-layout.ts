import fs from 'fs-extra';
import jscodeshift from 'jscodeshift';
import type { ASTPath, JSXElement, ReturnStatement } from 'jscodeshift';
import path from 'node:path';
import { captureException } from '../../kernel/crash-reporting.js';
import { errorMessage } from '../../kernel/error-message.js';
import { findAll } from '../../transforms/lib/find-all.js';
import { layoutConversionErrorLines, layoutSearchErrorLines } from './texts.js';
import type { ExistingLayout } from '../../app-router/types.js';

const j = jscodeshift.withParser('tsx');

// Where a project keeps its layout component, in the order they are tried.
const LAYOUT_LOCATIONS = [path.join('src', 'components', 'Layout.tsx'), path.join('src', 'pages', 'layout.tsx')];

/** The project's own layout component, to become the root layout, or undefined when it has none. */
export async function findExistingLayout(projectDir: string): Promise<ExistingLayout | undefined> {
  try {
    for (const location of LAYOUT_LOCATIONS) {
      const layoutPath = path.join(projectDir, location);
      if (await fs.pathExists(layoutPath)) return { content: await fs.readFile(layoutPath, 'utf8'), path: layoutPath };
    }
    return undefined;
  } catch (error) {
    const eventId = captureException(error, {
      extra: { targetDir: projectDir },
      tags: { operation: 'layout-search' },
    });
    throw new Error(layoutSearchErrorLines(eventId, projectDir, errorMessage(error)).join('\n'));
  }
}

/** Wraps every returned JSX element of a layout component in `<html><body>`. */
export function convertLayoutCode(code: string): string {
  try {
    const root = j(code);
    findAll(root, j.ReturnStatement)
      .filter((returnPath) => returnPath.node.argument?.type === 'JSXElement')
      .forEach(wrapInDocument);
    // The printer keeps the moved element's own parentheses; inside <body> they would render as text.
    return root.toSource().replaceAll('<body>(', '<body>').replaceAll(')</body>', '</body>');
  } catch (error) {
    const eventId = captureException(error, {
      extra: { codeSnippet: `${code.slice(0, 200)}...` },
      tags: { converter: 'layout' },
    });
    throw new Error(layoutConversionErrorLines(eventId, errorMessage(error)).join('\n'));
  }
}

function wrapInDocument(returnPath: ASTPath<ReturnStatement>): void {
  const element = returnPath.node.argument as JSXElement;
  const html = bareElement('html', bareElement('body', element));
  // Keeps `return (` ... `)` as the source wrote it.
  if (isParenthesized(element)) (html as WithExtra).extra = { parenthesized: true };
  returnPath.get('argument').replace(html);
}

function bareElement(tag: string, child: JSXElement): JSXElement {
  return j.jsxElement(j.jsxOpeningElement(j.jsxIdentifier(tag), []), j.jsxClosingElement(j.jsxIdentifier(tag)), [child]);
}

type WithExtra = JSXElement & { extra?: { parenthesized?: boolean } };

function isParenthesized(node: JSXElement): boolean {
  return Boolean((node as WithExtra).extra?.parenthesized);
}
