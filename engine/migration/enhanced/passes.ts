import fs from 'fs-extra';
import { existsSync } from 'node:fs';
import path from 'node:path';
import {
  extractContextFromApp,
  isProjectModule,
  planAppTree,
  planGlobalsCss,
  readAppModule,
  readDocumentHead,
  sourceCandidates,
  type AppModule,
  type AppTreePlan,
  type DocumentHead,
  type ProviderInfo,
} from '../../app-router/index.js';
import type { ProjectAnalysis } from '../analysis.js';
import { discoverRoutes, entryModule, forgetProjectModules, projectModules, readEntryEffects, type DiscoveredRoutes, type EntryEffects } from '../../app-router/discover/index.js';
import type { ServerCheck } from '../../app-router/plan-app-tree.js';
import { ServerSafety } from '../../app-router/server-safety.js';
import { errorMessage } from '../../kernel/error-message.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import chalk from 'chalk';
import { readAppCompilerOptions } from '../tsconfig.js';
import { planHeadAssets, type HeadAssetCopy } from './head-assets.js';
import { isFolder, isRegularFileSync } from './is-file.js';
import { ROUTER_MODULE_FILES } from '../lib/router-module-files.js';
import { FILES_AT_ONCE, inParallel } from '../../kernel/in-parallel.js';
import type { RunContext } from '../run-core.js';
import type { MigrationStats } from '../stats.js';
import { PAGES_HEADING, ROUTE_ANALYSIS_HEADING } from '../texts.js';
import {
  DISCOVERED_ROUTES_NOTE,
  HEAD_ASSET_COPIED,
  HASH_URLS_NOTE,
  LAYOUT_HEADING,
  PROVIDERS_FOUND,
  providerFoundLine,
  ROOT_APP_FOLDER_NOTE,
  routeFoundLine,
  ROUTES_FOUND,
  SWITCH_REFUSAL,
} from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

export type { RunContext } from '../run-core.js';

/** The routes the route pass read, and where they came from when not from src/App.tsx alone. */
export interface RouteSource {
  app: AppModule;
  /** Set when the routes were gathered from the modules the app's entry renders. */
  discovered?: DiscoveredRoutes;
  /** What the entry and App.tsx import for their effect. */
  effects: EntryEffects;
  /** The app's tsconfig options, which resolve its module aliases. */
  compilerOptions: Record<string, unknown>;
}

/**
 * The route pass, first half: reads the routes of the source's src/App.tsx (with the router and entry
 * modules it leans on) or, where App.tsx declares none, follows the app's entry to wherever it
 * declares them; undefined when no routes are found. A text that does not parse fails here.
 */
export async function readRoutes(source: string): Promise<RouteSource | undefined> {
  safeLog(ROUTE_ANALYSIS_HEADING);
  const appFile = path.join(source, 'src/App.tsx');
  const compilerOptions = await readAppCompilerOptions(source);
  if (await fs.pathExists(appFile)) {
    // Line endings do not change what the module declares.
    const appText = (await fs.readFile(appFile, 'utf8')).replace(/\r\n?/g, '\n');
    const entryFile = path.join(source, 'src/main.tsx');
    const entryText = (await fs.pathExists(entryFile)) ? (await fs.readFile(entryFile, 'utf8')).replace(/\r\n?/g, '\n') : undefined;
    const app = parseAppModule(appFile, appText, await readRouterModule(source), entryText, entryFile);
    if (app.routes.length > 0) {
      return { app, effects: readEntryEffects(source, compilerOptions, [entryModule(source), 'src/App.tsx']), compilerOptions };
    }
  }
  const discovery = discoverRoutes(source, compilerOptions);
  if (discovery.kind === 'switch') throw new Error(SWITCH_REFUSAL(discovery.at));
  if (discovery.kind === 'none') return undefined;
  const { routes } = discovery;
  safeLog(DISCOVERED_ROUTES_NOTE(routes.entry, routes.routeFiles));
  if (routes.hashUrls) safeLog(chalk.yellow(HASH_URLS_NOTE));
  return {
    app: parseAppModule(path.join(source, routes.entry), routes.appText, undefined, routes.entryText),
    discovered: routes,
    effects: routes.effects,
    compilerOptions,
  };
}

/** The planned src/app, and the files of the project the head names that go into public/. */
export interface RoutePlan extends AppTreePlan {
  headCopies: readonly HeadAssetCopy[];
}

/** The route pass, second half: plans src/app from the routes read, their pages and providers, and lists the routes. */
export async function planRoutes(
  source: string,
  read: RouteSource | undefined,
  renamedPages: ReadonlyMap<string, string> = new Map(),
  clientOnly = false,
): Promise<RoutePlan> {
  if (read === undefined) return { ...planAppTree(EMPTY_APP), headCopies: [] };
  const { app, compilerOptions } = read;
  const indexHtml = path.join(source, 'index.html');
  const { head, copies } = (await fs.pathExists(indexHtml))
    ? servedHead(source, readDocumentHead(await fs.readFile(indexHtml, 'utf8')))
    : { head: undefined, copies: [] };
  const server = clientOnly ? undefined : serverCheck(source, compilerOptions);
  const planned = planAppTree(app, await readProjectModules(source, app), head, renamedPages, server);
  forgetProjectModules(source, compilerOptions);
  const plan = (await isFolder(path.join(source, 'src/app'))) ? inRootAppFolder(planned) : planned;
  if (read.effects.stylesheets.length > 0) importStylesheets(plan, read.effects.stylesheets);
  safeLog(ROUTES_FOUND(plan.routes.length));
  for (const route of plan.routes) safeLog(routeFoundLine(route));
  return { ...plan, headCopies: copies };
}

/** Judges the modules the routes import, from the file that imports them (src/App.tsx, or the module the routes were found in). */
function serverCheck(source: string, compilerOptions: Record<string, unknown>): ServerCheck {
  const safety = new ServerSafety(projectModules(source, compilerOptions));
  // The gathered module's imports are written as src/App.tsx would write them, whichever file held the routes.
  const appFile = 'src/App.tsx';
  return {
    appFile,
    check: (specifier) => safety.check(specifier, appFile),
    usesSearchParams: (specifier) => safety.usesSearchParams(specifier, appFile),
    readsUrl: (specifier) => safety.readsUrl(specifier, appFile),
  };
}

/** The head as Next.js serves it, with the files of the project it names copied into public/. */
function servedHead(source: string, head: DocumentHead): { head: DocumentHead; copies: HeadAssetCopy[] } {
  return planHeadAssets(head, {
    inPublic: (publicPath) => existsSync(path.join(source, 'public', publicPath)),
    // A file itself, not a link: nothing outside the project is copied.
    inProject: (file) => isRegularFileSync(path.join(source, file)),
  });
}

/**
 * The page tree moved to a root app/ folder, for an app whose own files live in src/app: Next.js
 * then reads its routes from app/ and leaves src/app alone, so none of the app's files is replaced
 * or taken for a route file. Imports through `@/app/` become relative, as `@/` means src/.
 */
function inRootAppFolder(plan: AppTreePlan): AppTreePlan {
  const files = plan.files.map((file) => {
    const moved = file.path.replace(/^src\/app\//, 'app/');
    const up = path.posix.relative(path.posix.dirname(moved), 'app') || '.';
    // Only the generated modules moved; any other `@/app/...` is one of the app's own, in src/app.
    const text = file.text
      .replaceAll("'@/app/client-only'", `'${up}/client-only'`)
      .replaceAll("'@/app/app-body'", `'${up}/app-body'`)
      .replaceAll("import('@/app/providers').then((m) => m.Providers)", `import('${up}/providers').then((m) => m.Providers)`);
    // Only the generated client module means the generated providers; the app may have a src/app/providers of its own.
    const direct = moved === 'app/client-only.tsx' ? text.replace("from '@/app/providers';", "from './providers';") : text;
    return { path: moved, text: direct };
  });
  safeLog(chalk.blue(ROOT_APP_FOLDER_NOTE));
  return { ...plan, files, appDir: 'app' };
}

/** The app's own global stylesheets, which its entry imported, imported by the root layout. */
function importStylesheets(plan: AppTreePlan, stylesheets: readonly string[]): void {
  const layout = plan.files.find((file) => /^(src\/)?app\/layout\.tsx$/.test(file.path));
  if (!layout) return;
  const lines = stylesheets.map((sheet) => `import '${sheet}';`).join('\n');
  layout.text = layout.text.replace("import './globals.css';", `import './globals.css';\n${lines}`);
}

const EMPTY_APP: AppModule = { imports: new Map(), locals: new Map(), routes: [] };

/** Reads the routes' modules; a text that does not parse fails naming its file, which the parser's message does not. */
function parseAppModule(
  appFile: string,
  appText: string,
  router?: { text: string; folder: string; file?: string },
  entryText?: string,
  entryFile?: string,
): AppModule {
  try {
    return readAppModule(appText, router, entryText);
  } catch (error) {
    // The parser's message gives a line and column: of the first of the modules that does not parse.
    const modules: Array<[string | undefined, string | undefined]> = [[appFile, appText], [router?.file, router?.text], [entryFile, entryText]];
    const culprit = modules.find(([file, text]) => file !== undefined && text !== undefined && !parses(text))?.[0];
    throw new Error(`${culprit ?? appFile}: ${errorMessage(error)}`);
  }
}

function parses(text: string): boolean {
  try {
    bareParse('tsx', text);
    return true;
  } catch {
    return false;
  }
}

async function readRouterModule(source: string): Promise<{ text: string; folder: string; file: string } | undefined> {
  for (const module of ROUTER_MODULE_FILES) {
    const relative = module.slice('src/'.length);
    const file = path.join(source, module);
    if (await fs.pathExists(file)) return { text: (await fs.readFile(file, 'utf8')).replace(/\r\n?/g, '\n'), folder: path.posix.dirname(relative), file };
  }
  return undefined;
}

/** The text of each project module App.tsx imports, by import source, for the pages' Helmet titles. */
async function readProjectModules(source: string, app: AppModule): Promise<Map<string, string>> {
  const modules = [...new Set([...app.imports.values()].map((binding) => binding.source))].filter(isProjectModule);
  const found = await inParallel(modules, FILES_AT_ONCE, async (module) => {
    for (const candidate of sourceCandidates(module)) {
      const file = path.join(source, 'src', candidate);
      if ((await fs.stat(file).catch(() => undefined))?.isFile()) return fs.readFile(file, 'utf8');
    }
    return undefined;
  });
  // In the order App.tsx imports them, as one read after another would.
  const texts = new Map<string, string>();
  modules.forEach((module, index) => {
    const text = found[index];
    if (text !== undefined) texts.set(module, text);
  });
  return texts;
}

// The root layout and the providers belong to the layout pass; the page pass writes every other planned file.
const isLayoutFile = (file: string) => /^(src\/)?app\/(layout|providers)\.[jt]sx$/.test(file);

/** The page pass: the App Router page tree, written through the run's file layer. */
export async function runPagePass(context: RunContext, plan: AppTreePlan): Promise<void> {
  safeLog(PAGES_HEADING);
  for (const file of plan.files) {
    if (!isLayoutFile(file.path)) await context.files.write(path.join(context.target, file.path), file.text);
  }
}

/** The layout pass: root layout and providers file as planned, then the global stylesheet. */
export async function runLayoutPass(
  context: RunContext,
  plan: RoutePlan,
  analysis: ProjectAnalysis,
  stats: MigrationStats,
  discovered?: DiscoveredRoutes,
): Promise<void> {
  safeLog(LAYOUT_HEADING);
  const providers: ProviderInfo[] = [];
  if (discovered || (await fs.pathExists(path.join(context.source, 'src/App.tsx')))) {
    const found = await extractContextFromApp(context.source, discovered && `${discovered.appText}\n${discovered.entryText.replace(/^import .*$/gm, '')}`);
    if (found) providers.push(...found);
    safeLog(PROVIDERS_FOUND(providers.length));
    for (const provider of providers) safeLog(providerFoundLine(provider));
  }
  for (const file of plan.files) {
    if (isLayoutFile(file.path)) await context.files.write(path.join(context.target, file.path), file.text);
  }
  for (const { from, to } of plan.headCopies) {
    await context.files.copy(path.join(context.source, from), path.join(context.target, to));
    safeLog(HEAD_ASSET_COPIED(from, to));
  }
  const globals = await planGlobalsCss(context.target, undefined, plan.appDir);
  await context.files.write(path.join(context.target, globals.path), globals.text);
  stats.providersSetup = providers.length + 3;
  stats.cssFilesCombined = analysis.cssFiles.length;
}
