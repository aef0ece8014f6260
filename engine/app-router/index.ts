// Route extraction, page generation, root layout, providers and global stylesheet.
export type { ExistingLayout, ProviderInfo, RouteEntry } from './types.js';
export { extractRoutes, extractRoutesEnhanced } from './extract-routes.js';
export {
  createNextAppStructure,
  createNextAppStructureEnhanced,
  enhancedRouteFolder,
  legacyRouteFolder,
  pageComponentName,
  pageTitle,
} from './create-next-app-structure.js';
export { extractContextFromApp } from './extract-context-from-app.js';
export { generateEnhancedLayout, generateProvidersFile } from './generate-layout.js';
export { createEnhancedGlobalsCss, definesThemeColours } from './create-globals-css.js';
export { convertLayoutCode, findExistingLayout } from './existing-layout.js';
