// Reading the app and the planners of src/app: pages, layout, providers and global stylesheet. Planners
// return the files to write (paths relative to the project); the run writes them.
export type { AppModule, AppRoute, ExistingLayout, PlannedFile, ProviderInfo, RouteEntry } from './types.js';
export { readAppModule } from './read-app-module.js';
export { planAppTree, type AppTreePlan, type PlanNote } from './plan-app-tree.js';
export { readDocumentHead, type DocumentHead } from './document-head.js';
export { readPageHead } from './page-metadata.js';
export { isProjectModule, sourceCandidates, targetModule } from './lib/project-module.js';
export { pageComponentName, pageTitle } from './lib/page-names.js';
export { extractContextFromApp } from './extract-context-from-app.js';
export { definesThemeColours, planGlobalsCss } from './plan-globals-css.js';
