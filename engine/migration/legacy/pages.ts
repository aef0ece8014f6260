import chalk from 'chalk';
import fs from 'fs-extra';
import { glob } from 'glob';
import path from 'node:path';
import { pageComponentName } from '../../app-router/index.js';
import { convertHelmetCode, convertRouterCode } from '../../transforms/index.js';
import * as legacy from './texts.js';
import { readableFiles } from '../lib/readable-files.js';
import { lines, type LegacyRun } from './run-state.js';
import { safeLog } from '../../kernel/safe-console.js';

/** A component module below src/components (without extension) that the source already uses. */
export async function isSourceComponent(source: string, module: string): Promise<boolean> {
  for (const folder of ['src/components', 'components']) {
    for (const extension of ['.tsx', '.ts']) {
      if (await fs.pathExists(path.join(source, folder, `${module}${extension}`))) return true;
    }
  }
  return false;
}

/**
 * Where a converted page goes below src/components. Normally its bare name; when that name is
 * taken (by a component of the source, which the transform step writes later, or by a page of
 * another folder) it keeps its folder below src/components/pages, so neither file is lost.
 */
export async function pageModule(source: string, relativePage: string, taken: Set<string>): Promise<string> {
  const name = path.basename(relativePage, '.tsx');
  const folder = path.dirname(relativePage).split(path.sep).join('/');
  const candidates = [name, folder === '.' ? `pages/${name}` : `pages/${folder}/${name}`];
  for (const module of candidates) {
    if (!taken.has(module) && !(await isSourceComponent(source, module))) {
      taken.add(module);
      return module;
    }
  }
  throw new Error(`No free place below src/components for the page src/pages/${relativePage}`);
}

/** How a converted error page exports its component: by the name Error, else by default. */
export function exportsErrorAs(text: string): 'named' | 'default' {
  const named = /\bexport\s+(?:(?:async\s+)?function|const|let|var|class)\s+Error\b|\bexport\s*\{[^}]*\bError\b[^}]*\}/;
  return named.test(text) || !/\bexport\s+default\b/.test(text) ? 'named' : 'default';
}

export async function migratePages(run: LegacyRun): Promise<void> {
  const { source, target, files, stats } = run;
  safeLog(legacy.PAGES_HEADING);
  await files.createFolder(path.join(target, 'src/app'));
  await files.createFolder(path.join(target, 'src/components'));
  const pagesDir = path.join(source, 'src/pages');
  if (!(await fs.pathExists(pagesDir))) {
    safeLog(chalk.yellow(legacy.NO_PAGES_WARNING));
    return;
  }
  // Pages directly in src/pages first, so they keep their bare names whatever the subfolders hold.
  const depth = (page: string) => page.split(path.sep).length;
  const pages = (await readableFiles(pagesDir, await glob('**/*.tsx', { cwd: pagesDir }))).sort(
    (a, b) => depth(a) - depth(b) || a.localeCompare(b),
  );
  const taken = new Set<string>();
  for (const relative of pages) {
    const base = path.basename(relative);
    const name = path.basename(base, '.tsx');
    const folder = path.dirname(relative);
    const pagePath = path.join(pagesDir, relative);
    const converted = convertHelmetCode(convertRouterCode(await fs.readFile(pagePath, 'utf8'), pagePath));
    const module = await pageModule(source, relative, taken);
    await files.write(path.join(target, 'src/components', `${module}.tsx`), converted);
    safeLog(chalk.blue(legacy.convertingPage(base)));

    const importPath = `@/components/${module}`;
    if (/^[Nn]ot[Ff]ound\.tsx$/.test(base)) {
      await files.write(path.join(target, 'src/app/not-found.tsx'), lines(legacy.notFoundPageLines(importPath)));
    } else if (base === 'Error.tsx' || base === 'error.tsx') {
      const errorPage = legacy.errorPageLines(importPath, exportsErrorAs(converted));
      await files.write(path.join(target, 'src/app/error.tsx'), lines(errorPage));
    } else {
      const routeFolder = folder === '.' ? name.toLowerCase() : path.join(folder.toLowerCase(), name.toLowerCase());
      const routeDir = path.join(target, 'src/app', routeFolder);
      await files.createFolder(routeDir);
      await files.write(path.join(routeDir, 'page.tsx'), lines(legacy.pageLines(pageComponentName(name), importPath)));
    }
  }
  safeLog(chalk.green(legacy.pagesProcessed(pages.length)));
  stats.routesMigrated = pages.length;
  stats.componentsTransformed += pages.length;
}
