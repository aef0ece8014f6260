export { convertRouterCodeEnhanced } from './convert-router-code-enhanced.js';
export { convertRouterCode } from './convert-router-code.js';
export { convertHelmetCode } from './convert-helmet-code.js';
export {
  addUseClientIfNeededEnhanced,
  shouldRemainServerComponent,
  smartAddUseClient,
} from './add-use-client-if-needed-enhanced.js';
export { addUseClientIfNeeded } from './add-use-client-if-needed.js';
