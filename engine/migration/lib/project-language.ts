import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { declaredRange, parsePackageJson } from '../../kernel/package-manifest.js';
import { javaScriptText } from '../../transforms/lib/erase-types.js';
import { javaScriptPath } from '../../transforms/lib/file-extension.js';

/**
 * The language the migrated app is written in. An app with no tsconfig.json, no `typescript` package
 * and no TypeScript source is a JavaScript app and stays one: Next.js asks for TypeScript as soon as it
 * finds a tsconfig.json or a `.ts`/`.tsx` file, so nothing generated may be either.
 */
export type ProjectLanguage = 'typescript' | 'javascript';

export async function readProjectLanguage(source: string): Promise<ProjectLanguage> {
  if (await fs.pathExists(path.join(source, 'tsconfig.json'))) return 'typescript';
  try {
    const file = path.join(source, 'package.json');
    if (declaredRange(parsePackageJson(await fs.readFile(file, 'utf8'), file), 'typescript') !== undefined) return 'typescript';
  } catch {
    // A manifest that does not read is reported by its own step; TypeScript is what the run wrote before.
    return 'typescript';
  }
  return (await glob('src/**/*.{ts,tsx,mts,cts}', { cwd: source, ignore: ['**/node_modules/**'] })).length > 0 ? 'typescript' : 'javascript';
}

export interface GeneratedFile {
  path: string;
  text: string;
}

/**
 * A generated file (written as TypeScript) in the app's language: for JavaScript, `.tsx` becomes
 * `.jsx` and `.ts` `.js`, with the types cut out of the text; a declaration file (`.d.ts`) has nothing
 * to say to JavaScript and is not written (undefined).
 */
export function inProjectLanguage<File extends GeneratedFile>(file: File, language: ProjectLanguage | undefined): File | undefined {
  if (language !== 'javascript') return file;
  if (file.path.endsWith('.d.ts')) return undefined;
  const renamed = javaScriptPath(file.path);
  return renamed === file.path ? file : { ...file, path: renamed, text: javaScriptText(file.text) };
}
