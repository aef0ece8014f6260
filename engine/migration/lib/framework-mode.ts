import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { frameworkModeRefusal } from '../texts.js';
import { readRegularFile } from '../../kernel/read-regular-file.js';

const CONFIG_FILES = 'react-router.config.{ts,mts,js,mjs}';
const ROUTES_FILES = 'app/routes.{ts,tsx,js,jsx}';
// Where framework mode keeps its root route and its file routes.
const ROUTE_MODULES = ['app/root.{ts,tsx,js,jsx}', 'app/routes/**/*.{ts,tsx,js,jsx}'];
// `export async function loader`, `export const action = …` and their client-side forms.
const ROUTE_MODULE_EXPORT = /\bexport\s+(?:(?:async\s+)?function\s*\*?\s*|(?:const|let|var)\s+)(loader|action|clientLoader|clientAction)\b/;

function usesFrameworkPlugin(manifestText: string): boolean {
  try {
    const manifest = JSON.parse(manifestText.replace(/^\uFEFF/, '')) as Record<string, unknown>;
    return ['dependencies', 'devDependencies'].some((key) => {
      const deps = manifest[key];
      return typeof deps === 'object' && deps !== null && Object.hasOwn(deps, '@react-router/dev');
    });
  } catch {
    // An unreadable package.json fails later, where the run reads it for its own use.
    return false;
  }
}

/**
 * What shows the source to be a React Router framework-mode project (its routes live in app/ as
 * route modules, not in src/App.tsx), or undefined for a single-page app.
 */
export async function findFrameworkModeSign(source: string): Promise<string | undefined> {
  const manifest = await fs.readFile(path.join(source, 'package.json'), 'utf8').catch(() => '');
  if (usesFrameworkPlugin(manifest)) return '@react-router/dev in package.json';
  const [config] = await glob(CONFIG_FILES, { cwd: source, nodir: true });
  if (config) return config;
  const [routes] = await glob(ROUTES_FILES, { cwd: source, nodir: true });
  if (routes) return routes;
  for (const module of (await glob(ROUTE_MODULES, { cwd: source, nodir: true, ignore: ['**/node_modules/**'] })).sort()) {
    const text = await readRegularFile(path.join(source, module), 'utf8').catch(() => '');
    const exported = ROUTE_MODULE_EXPORT.exec(text)?.[1];
    if (exported) return `${module.split(path.sep).join('/')} exports ${exported}`;
  }
  return undefined;
}

/** Refuses a framework-mode project before anything is asked or written. */
export async function assertNotFrameworkMode(source: string): Promise<void> {
  const sign = await findFrameworkModeSign(source);
  if (sign !== undefined) throw new Error(frameworkModeRefusal(sign));
}
