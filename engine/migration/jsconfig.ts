import fs from 'fs-extra';
import path from 'node:path';
import { isRecord, type JsonRecord } from '../kernel/package-manifest.js';
import { parseJsonc } from './lib/parse-jsonc.js';

/** The app's own jsconfig.json; empty when it has none or it does not read. */
export async function readJsconfig(project: string): Promise<JsonRecord> {
  try {
    const config = parseJsonc(await fs.readFile(path.join(project, 'jsconfig.json'), 'utf8'));
    return isRecord(config) ? config : {};
  } catch {
    return {};
  }
}

/** The compiler options a jsconfig.json holds. */
export function jsconfigOptions(config: JsonRecord): JsonRecord {
  return isRecord(config.compilerOptions) ? config.compilerOptions : {};
}

/**
 * The jsconfig.json of a JavaScript app: the app's own, with what resolves the migrated imports. The
 * generated modules import through `@/` (src), and the aliases only vite.config declared keep
 * resolving. Next.js reads `paths` and `baseUrl` from it as from a tsconfig.json.
 */
export function nextJsconfig(own: JsonRecord, extraPaths: Record<string, string[]>): JsonRecord {
  const options = jsconfigOptions(own);
  const baseUrl = typeof options.baseUrl === 'string' ? options.baseUrl : '.';
  const src = path.posix.relative(path.posix.normalize(baseUrl), 'src');
  const paths = isRecord(options.paths) ? options.paths : {};
  return { ...own, compilerOptions: { ...options, paths: { ...paths, ...extraPaths, '@/*': [src === '' ? './*' : `./${src}/*`] } } };
}
