/** Where apps with a data router keep it when App.tsx only renders `<RouterProvider>`, relative to the project. */
export const ROUTER_MODULE_FILES: readonly string[] = [
  'src/router.tsx',
  'src/router/index.tsx',
  'src/routes.tsx',
  'src/routes/index.tsx',
  'src/router.ts',
  'src/router/index.ts',
];
