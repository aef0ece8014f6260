import fs from 'fs-extra';
import jscodeshift from 'jscodeshift';
import path from 'node:path';
import { errorMessage } from '../kernel/error-message.js';
import { findAll } from '../transforms/lib/find-all.js';
import { foundProviderMessage } from './templates.js';
import type { ProviderInfo } from './types.js';
import { safeLog } from '../kernel/safe-console.js';

const j = jscodeshift.withParser('tsx');

/**
 * Lists the context providers that src/App.tsx renders and imports, in import order, so the
 * generated providers file can import them the same way. Gives undefined when there is no App.tsx.
 * `gatheredText` stands for App.tsx when the routes were gathered from the app's entry; an import
 * it repeats counts once.
 */
export async function extractContextFromApp(projectDir: string, gatheredText?: string): Promise<ProviderInfo[] | undefined> {
  const appFile = path.join(projectDir, 'src', 'App.tsx');
  if (gatheredText === undefined && !(await fs.pathExists(appFile))) return undefined;
  const root = parseApp(appFile, gatheredText ?? (await fs.readFile(appFile, 'utf8')));

  const rendered = new Set<string>();
  findAll(root, j.JSXElement).forEach(({ node }) => {
    const tag = node.openingElement.name;
    if (tag.type === 'JSXIdentifier' && tag.name.endsWith('Provider')) rendered.add(tag.name);
  });

  const providers: ProviderInfo[] = [];
  findAll(root, j.ImportDeclaration).forEach(({ node }) => {
    const source = projectModule(String(node.source.value));
    for (const specifier of node.specifiers ?? []) {
      const name = specifier.local?.name;
      if (typeof name !== 'string' || !rendered.has(name) || providers.some((provider) => provider.name === name)) continue;
      safeLog(foundProviderMessage(name, source));
      providers.push({ name, source });
    }
  });
  return providers;
}

// The parser's message gives only a line and column; the user needs to know which file it means.
function parseApp(appFile: string, text: string) {
  try {
    return j(text);
  } catch (error) {
    throw new Error(`${appFile}: ${errorMessage(error)}`);
  }
}

// Relative imports of App.tsx become imports through the "@/" alias that points at src/.
function projectModule(source: string): string {
  const relative = /^\.\.?\//.exec(source);
  return relative ? `@/${source.slice(relative[0].length)}` : source;
}
