import fs from 'fs-extra';
import path from 'node:path';
import { isRecord, type JsonRecord } from '../kernel/package-manifest.js';
import { parseJsonc } from './lib/parse-jsonc.js';

/** The compiler options of the app's own jsconfig.json; none when it has none or it does not read. */
export async function readJsconfigOptions(project: string): Promise<JsonRecord> {
  try {
    const config = parseJsonc(await fs.readFile(path.join(project, 'jsconfig.json'), 'utf8'));
    return isRecord(config) && isRecord(config.compilerOptions) ? config.compilerOptions : {};
  } catch {
    return {};
  }
}

/**
 * The jsconfig.json of a JavaScript app: only what resolves its imports. The generated modules
 * import through `@/` (src), and the aliases only vite.config declared keep resolving; the app's own
 * options and paths stay. Next.js reads `paths` and `baseUrl` from it as from a tsconfig.json.
 */
export function nextJsconfig(own: JsonRecord, extraPaths: Record<string, string[]>): JsonRecord {
  const baseUrl = typeof own.baseUrl === 'string' ? own.baseUrl : '.';
  const src = path.posix.relative(path.posix.normalize(baseUrl), 'src');
  const paths = isRecord(own.paths) ? own.paths : {};
  return { compilerOptions: { ...own, paths: { ...paths, ...extraPaths, '@/*': [src === '' ? './*' : `./${src}/*`] } } };
}
