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

/** How src/App.tsx binds one name: the module and the export ('default', a name, or '*'). */
export interface ImportBinding {
  source: string;
  imported: string;
  /** Bound through `lazy(() => import(...))`. */
  lazy?: boolean;
  typeOnly?: boolean;
}

/** One `<Route>` (or route object) of the app, with its child routes. */
export interface AppRoute {
  path?: string;
  index: boolean;
  /** The element as JSX text, e.g. `<RequireAuth><Dashboard /></RequireAuth>`. */
  element?: string;
  /** What the route shows when it throws (`errorElement`, or `ErrorBoundary` as an element). */
  errorElement?: string;
  /** A data route's `lazy: () => import(...)` module, whose `Component` export is the page. */
  lazySource?: string;
  children: AppRoute[];
  line: number;
}

/** What src/App.tsx declares, as the page, layout and providers planners need it. */
export interface AppModule {
  imports: Map<string, ImportBinding>;
  /** Top-level declarations by name, as source text. */
  locals: Map<string, string>;
  routes: AppRoute[];
  /** The component around the routes, renamed `Providers`, rendering `{children}` in their place. */
  shell?: { text: string; routesOnly: boolean };
  /**
   * Names the routes' elements take from the body of the component that renders them (its state,
   * handlers and values): the shell hands them down through the app-body context.
   */
  bodyNames?: Map<string, BodyBinding>;
}

/** A name bound in the body of the component around the routes. */
export interface BodyBinding {
  /** Line of its declaration in the module the routes were read from. */
  line: number;
  /** Whether the shell still declares it; not when the routes sat in a component the shell only renders. */
  carried: boolean;
}

/** One file the run is to write, relative to the target folder. */
export interface PlannedFile {
  path: string;
  text: string;
}
