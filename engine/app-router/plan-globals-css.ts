import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import { detectTailwindMajor, parsePackageJson, type TailwindMajor } from '../kernel/package-manifest.js';
import {
  BASE_COLOUR_LINES,
  FOUND_APP_CSS_MESSAGE,
  FOUND_INDEX_CSS_MESSAGE,
  GLOBALS_HEADER_LINES,
  PLAIN_GLOBALS_HEADER_LINES,
  TAILWIND_4_IMPORT_LINE,
  TAILWIND_DIRECTIVE_LINES,
  THEME_VARIABLE_LINES,
  joinLines,
  originalStylesheetHeading,
} from './templates.js';
import type { PlannedFile } from './types.js';
import { safeLog } from '../kernel/safe-console.js';

const GLOBALS_CSS_FILE = 'src/app/globals.css';
const TAILWIND_CONFIGS = ['tailwind.config.ts', 'tailwind.config.js', 'tailwind.config.cjs', 'tailwind.config.mjs'];

/** What the stylesheet depends on besides the two source stylesheets. */
export interface StylesheetFacts {
  /** Undefined for an app styled without Tailwind. */
  tailwind?: TailwindMajor;
  /** The app's theme has border, background and foreground colours, so the base block's @apply can work. */
  themeColours: boolean;
}

interface Section {
  name: string;
  imports: string[];
  body: string;
}

/**
 * Plans src/app/globals.css from the migrated project in `targetDir`: the stylesheets' @import
 * rules first (CSS ignores them anywhere else), the Tailwind entry for the app's major, the theme
 * variables, the base colour block when the theme can carry it, then the project's index.css and
 * App.css, the one whose classes the other @applies first. Relative URLs are rebased from src/ to
 * src/app/. The path is relative to the project.
 */
export async function planGlobalsCss(targetDir: string, facts?: StylesheetFacts, appDir = 'src/app'): Promise<PlannedFile> {
  const appCss = await readStylesheet(path.join(targetDir, 'src', 'App.css'), FOUND_APP_CSS_MESSAGE);
  const indexCss = await readStylesheet(path.join(targetDir, 'src', 'index.css'), FOUND_INDEX_CSS_MESSAGE);
  const known = facts ?? (await detectStylesheetFacts(targetDir, [indexCss, appCss]));
  const imported = known.tailwind === 3 ? await readLocalImports(path.join(targetDir, 'src'), [indexCss, appCss]) : new Map();
  const text = globalsCssText(indexCss, appCss, known, imported, path.posix.relative('src', appDir));
  return { path: appDir === 'src/app' ? GLOBALS_CSS_FILE : `${appDir}/globals.css`, text };
}

/** The text of globals.css for the two source stylesheets (empty when missing). */
export function globalsCssText(
  indexCss: string,
  appCss: string,
  facts: StylesheetFacts,
  localImports: ReadonlyMap<string, string> = new Map(),
  appFolder = 'app',
): string {
  const sections = orderByApply([
    splitSection('index.css', indexCss, facts, localImports, appFolder),
    splitSection('App.css', appCss, facts, localImports, appFolder),
  ]);
  const imports = [...new Set(sections.flatMap((section) => section.imports))];
  const blocks: string[] = [];
  if (facts.tailwind === 4) {
    if (!imports.some(isTailwindImport)) imports.unshift(TAILWIND_4_IMPORT_LINE);
  } else if (facts.tailwind === 3) {
    blocks.push(joinLines(TAILWIND_DIRECTIVE_LINES), joinLines(THEME_VARIABLE_LINES));
  }
  if (facts.themeColours && facts.tailwind !== undefined) blocks.push(joinLines(BASE_COLOUR_LINES));
  const originals = sections.filter((section) => section.body.trim() !== '').map((section) => `${originalStylesheetHeading(section.name)}\n${section.body}`);
  const body = [imports.join('\n'), ...blocks, ...originals].filter((part) => part !== '').join('\n\n');
  const header = facts.tailwind === undefined ? PLAIN_GLOBALS_HEADER_LINES : GLOBALS_HEADER_LINES;
  return `${joinLines(header)}\n\n${body}`;
}

function isTailwindImport(rule: string): boolean {
  return /^@import\s+(?:url\()?["']tailwindcss["']/.test(rule);
}

// The URL may hold semicolons itself (Google Fonts: wght@400;700), so strings and url() are taken whole.
const IMPORT_RULE = /^[ \t]*@import\s+(?:url\(\s*(?:"[^"]*"|'[^']*'|[^)]*)\s*\)|"[^"]*"|'[^']*')[^;]*;[ \t]*(?:\r?\n)?/gm;
// Tailwind 3 directives come once, from the fixed block.
const TAILWIND_DIRECTIVE = /^[ \t]*@tailwind\s+(?:base|components|utilities)\s*;[ \t]*(?:\r?\n)?/gm;

/**
 * Next's CSS loader hands a stylesheet's @import to PostCSS as a file of its own, where Tailwind 3
 * cannot see the classes an @apply names; so local stylesheets (given in `localImports`, keyed by
 * their path below src/) are inlined: after the importing sheet's rules when they @apply one of its
 * classes, else where the import stood.
 */
function splitSection(name: string, text: string, facts: StylesheetFacts, localImports: ReadonlyMap<string, string>, appFolder: string): Section {
  const imports: string[] = [];
  const before: string[] = [];
  const after: string[] = [];
  let body = text.replace(IMPORT_RULE, (rule) => {
    const file = localImportPath(rule);
    const inlined = file === undefined ? undefined : localImports.get(file);
    if (inlined === undefined) imports.push(rebaseUrls(rule.trim(), '', appFolder));
    else {
      const content = rebaseUrls(inlined, path.posix.dirname(file!), appFolder);
      (appliesFromText(content, text) ? after : before).push(`/* --- ${file} --- */\n${content.trim()}\n`);
    }
    return '';
  });
  body = rebaseUrls(body, '', appFolder);
  if (facts.tailwind === 3) body = body.replace(TAILWIND_DIRECTIVE, '');
  body = [...before, body.replace(/^\s*\n/, ''), ...after].join('\n');
  return { name, imports, body: body.replace(/^\s*\n/, '') };
}

/** The path below src/ of a stylesheet that an @import rule of a sheet in src/ names; undefined for packages and URLs. */
function localImportPath(rule: string): string | undefined {
  const match = /^\s*@import\s+(?:url\(\s*)?["']?([^"')\s;]+)/.exec(rule);
  const reference = match?.[1];
  if (!reference || !/^\.{1,2}\//.test(reference) || !reference.endsWith('.css')) return undefined;
  const file = path.posix.normalize(reference);
  return file.startsWith('../') ? undefined : file;
}

/** The stylesheets that index.css and App.css import from inside src/, by their path below src/. */
async function readLocalImports(srcDir: string, stylesheets: readonly string[]): Promise<Map<string, string>> {
  const found = new Map<string, string>();
  for (const text of stylesheets) {
    for (const match of text.matchAll(IMPORT_RULE)) {
      const file = localImportPath(match[0]);
      if (file === undefined || found.has(file)) continue;
      const content = await fs.readFile(path.join(srcDir, file), 'utf8').catch(() => undefined);
      if (content !== undefined) found.set(file, content);
    }
  }
  return found;
}

/** A relative reference written in a sheet at src/{fromDir} as seen from the app folder (src/{appFolder}). */
function rebase(reference: string, fromDir: string, appFolder: string): string {
  const moved = path.posix.relative(appFolder, path.posix.join(fromDir, reference));
  return moved.startsWith('.') ? moved : `./${moved}`;
}

function rebaseUrls(text: string, fromDir: string, appFolder: string): string {
  return text
    .replace(/(@(?:import|config|source|plugin|reference)\s+)(["'])(\.{1,2}\/[^"']*)\2/g, (_, at, quote, ref) => `${at}${quote}${rebase(ref, fromDir, appFolder)}${quote}`)
    .replace(/url\(\s*(["']?)([^"')]*)\1\s*\)/g, (whole, quote, ref: string) => {
      // Absolute, external and inline references do not depend on where the stylesheet lives.
      if (/^(?:[a-z][\w+.-]*:|\/|#|~)/i.test(ref) || ref === '') return whole;
      return `url(${quote}${rebase(ref, fromDir, appFolder)}${quote})`;
    });
}

function definedClasses(text: string): Set<string> {
  return new Set([...text.matchAll(/\.(-?[A-Za-z_][\w-]*)(?=[^{};]*\{)/g)].map((match) => match[1]));
}

function appliedClasses(text: string): Set<string> {
  const applied = new Set<string>();
  for (const match of text.matchAll(/@apply\s+([^;]+);/g)) {
    for (const name of match[1].split(/\s+/)) applied.add(name.replace(/^!|!$/g, ''));
  }
  return applied;
}

function appliesFromText(user: string, provider: string): boolean {
  const defined = definedClasses(provider);
  return [...appliedClasses(user)].some((name) => defined.has(name));
}

function appliesFrom(user: Section, provider: Section): boolean {
  return appliesFromText(user.body, provider.body);
}

/** index.css first, unless it @applies a class that only App.css defines. */
function orderByApply([index, app]: Section[]): Section[] {
  return appliesFrom(index, app) && !appliesFrom(app, index) ? [app, index] : [index, app];
}

/** Reads the facts from the (migrated) project: its package.json, Tailwind config and stylesheets. */
export async function detectStylesheetFacts(project: string, stylesheets: readonly string[]): Promise<StylesheetFacts> {
  const manifestFile = path.join(project, 'package.json');
  const manifestText = await fs.readFile(manifestFile, 'utf8').catch(() => '{}');
  let manifest: Record<string, unknown> = {};
  try {
    manifest = parsePackageJson(manifestText, manifestFile);
  } catch {
    // An unreadable manifest leaves the stylesheets to tell the major.
  }
  const configs = await Promise.all(
    TAILWIND_CONFIGS.map((name) => fs.readFile(path.join(project, name), 'utf8').catch(() => '')),
  );
  return {
    tailwind: detectTailwindMajor(manifest, stylesheets, configs.some((text) => text !== '')),
    themeColours: definesThemeColours(configs.join('\n'), stylesheets.join('\n')),
  };
}

/**
 * Border, background and foreground colours, as keys of a tailwind.config or as Tailwind 4
 * `--color-*` theme variables in the stylesheets (plain `background:` declarations do not count).
 */
export function definesThemeColours(configText: string, stylesheetText: string): boolean {
  return ['border', 'background', 'foreground'].every(
    (name) =>
      new RegExp(`(?:^|[\\s{,])["']?${name}["']?\\s*:`, 'm').test(configText) ||
      new RegExp(`--color-${name}\\s*:`).test(stylesheetText),
  );
}

// A stylesheet that is missing or cannot be read counts as empty; the run goes on without it.
async function readStylesheet(file: string, foundMessage: string): Promise<string> {
  try {
    if (!(await fs.pathExists(file))) return '';
    const text = await fs.readFile(file, 'utf8');
    safeLog(chalk.green(foundMessage));
    return text;
  } catch {
    return '';
  }
}
