export { convertRouterCodeEnhanced, routerEnhancedCodemod } from './convert-router-code-enhanced.js';
export { convertRouterCode, routerCodemod } from './convert-router-code.js';
export { convertHelmetCode, helmetCodemod } from './convert-helmet-code.js';
export {
  addUseClientIfNeededEnhanced,
  shouldRemainServerComponent,
  smartAddUseClient,
  smartUseClientCodemod,
  useClientEnhancedCodemod,
} from './add-use-client-if-needed-enhanced.js';
export { addUseClientIfNeeded, useClientCodemod } from './add-use-client-if-needed.js';
export { convertViteEnvVariables, viteEnvCodemod } from './vite-env-variables.js';
export { convertStaticImageImports, staticImageImportsCodemod } from './static-image-imports.js';
export { onlyWhen, runCodemod, runCodemods, type Codemod, type CodemodStep, type FrameResult } from './lib/codemod-frame.js';
export { importsRouterCompat, ROUTER_COMPAT_ADDED, ROUTER_COMPAT_FILE, ROUTER_COMPAT_IMPORT, ROUTER_COMPAT_MODULE } from './templates.js';
