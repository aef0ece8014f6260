export { convertRouterCodeEnhanced } from './convert-router-code-enhanced.js';
export { convertRouterCode } from './convert-router-code.js';
export { convertHelmetCode } from './convert-helmet-code.js';
export {
  addUseClientIfNeededEnhanced,
  shouldRemainServerComponent,
  smartAddUseClient,
} from './add-use-client-if-needed-enhanced.js';
export { addUseClientIfNeeded } from './add-use-client-if-needed.js';
export { convertViteEnvVariables } from './vite-env-variables.js';
export { convertStaticImageImports } from './static-image-imports.js';
export { importsRouterCompat, ROUTER_COMPAT_ADDED, ROUTER_COMPAT_FILE, ROUTER_COMPAT_IMPORT, ROUTER_COMPAT_MODULE } from './templates.js';
