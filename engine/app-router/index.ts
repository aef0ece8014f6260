// Route extraction, page generation, root layout, providers and global stylesheet.
export type { AppModule, AppRoute, ExistingLayout, PlannedFile, ProviderInfo, RouteEntry } from './types.js';
export { readAppModule } from './read-app-module.js';
export { documentTitle, planAppTree, type AppTreePlan } from './plan-app-tree.js';
export { readPageHead } from './page-metadata.js';
export { isProjectModule, sourceCandidates, targetModule } from './lib/project-module.js';
export { extractRoutes } from './extract-routes.js';
export {
  createNextAppStructure,
  legacyRouteFolder,
  pageComponentName,
  pageTitle,
} from './create-next-app-structure.js';
export { extractContextFromApp } from './extract-context-from-app.js';
export { createEnhancedGlobalsCss, definesThemeColours } from './create-globals-css.js';
export { convertLayoutCode, findExistingLayout } from './existing-layout.js';
