/** One route declared in the source project's src/App.tsx. */
export interface RouteEntry {
  path: string;
  component: string;
  /** Which declaration form matched (enhanced extraction only). */
  type?: 'element' | 'component' | 'children';
  isRedirect?: boolean;
  hasLayout?: boolean;
  layoutComponent?: string;
  /** Where a `<Navigate to="...">` route points; redirect pages without it go to "/". */
  redirectTo?: string;
}

/** One context provider that src/App.tsx imports and renders. */
export interface ProviderInfo {
  name: string;
  /** The import's module, with a leading "./" or "../" turned into "@/". */
  source: string;
}

/** A layout component of the project that can become the root layout. */
export interface ExistingLayout {
  content: string;
  path: string;
}
