/** React Router's packages: "react-router-dom" (v6 and v7) and "react-router" (v7 ships everything there). */
export const ROUTER_MODULES: readonly string[] = ['react-router-dom', 'react-router'];

export function isRouterModule(source: unknown): boolean {
  return typeof source === 'string' && ROUTER_MODULES.includes(source);
}
