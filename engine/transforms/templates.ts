// Fixed texts that the transforms write into the converted project.

/** React Router names with no Next.js counterpart that converted files import from the compat module. */
export const ROUTER_COMPAT_NAMES: readonly string[] = ['NavLink', 'Navigate'];

/** How converted files import the compat module, and where a migration writes it. */
export const ROUTER_COMPAT_IMPORT = '@/components/router-compat';
export const ROUTER_COMPAT_FILE = 'src/components/router-compat.tsx';

/** The line a migration prints when it writes the compat module. */
export const ROUTER_COMPAT_ADDED = `  📦 Added ${ROUTER_COMPAT_FILE} (NavLink and Navigate on the Next.js router)`;

/** Whether a converted text imports the compat module, so the project needs it. */
export function importsRouterCompat(text: string): boolean {
  return text.includes(`'${ROUTER_COMPAT_IMPORT}'`) || text.includes(`"${ROUTER_COMPAT_IMPORT}"`);
}

/** `NavLink` and `Navigate` rebuilt on next/link and next/navigation, with React Router's props. */
export const ROUTER_COMPAT_MODULE = [
  "'use client';",
  '',
  "import Link from 'next/link';",
  "import { usePathname, useRouter, useSearchParams } from 'next/navigation';",
  "import { useEffect, type ComponentProps, type CSSProperties, type ReactNode } from 'react';",
  '',
  '// React Router components that the pages still render, rebuilt on the Next.js router.',
  '',
  'type NavLinkState = { isActive: boolean; isPending: boolean };',
  '',
  "type NavLinkProps = Omit<ComponentProps<typeof Link>, 'href' | 'className' | 'style' | 'children'> & {",
  '  to: string;',
  '  end?: boolean;',
  '  className?: string | ((state: NavLinkState) => string | undefined);',
  '  style?: CSSProperties | ((state: NavLinkState) => CSSProperties | undefined);',
  '  children?: ReactNode | ((state: NavLinkState) => ReactNode);',
  '};',
  '',
  '/** A link that knows whether it points at the current page (`end`: only the exact path counts). */',
  'export function NavLink({ to, end = false, className, style, children, ...rest }: NavLinkProps) {',
  "  const pathname = usePathname() ?? '/';",
  "  const target = to.split(/[?#]/)[0] || '/';",
  "  const isActive = pathname === target || (!end && target !== '/' && pathname.startsWith(`${target.replace(/\\/$/, '')}/`));",
  '  const state = { isActive, isPending: false };',
  '  // Like React Router: a plain class name gets "active" added on the current page.',
  "  const classes = typeof className === 'function' ? className(state) : [className, isActive ? 'active' : undefined].filter(Boolean).join(' ') || undefined;",
  '  return (',
  '    <Link',
  '      href={to}',
  '      className={classes}',
  "      style={typeof style === 'function' ? style(state) : style}",
  "      aria-current={isActive ? 'page' : undefined}",
  '      {...rest}',
  '    >',
  "      {typeof children === 'function' ? children(state) : children}",
  '    </Link>',
  '  );',
  '}',
  '',
  'type SearchParamsInit = string | string[][] | Record<string, string> | URLSearchParams;',
  '',
  '/** React Router\'s `setSearchParams`: a new query for the current path, pushed unless `replace` is asked for. */',
  'export function useSetSearchParams() {',
  '  const router = useRouter();',
  '  const pathname = usePathname();',
  '  const searchParams = useSearchParams();',
  '  return (next: SearchParamsInit | ((previous: URLSearchParams) => SearchParamsInit), options?: { replace?: boolean }) => {',
  "    const value = typeof next === 'function' ? next(new URLSearchParams(searchParams?.toString())) : next;",
  '    const query = new URLSearchParams(value).toString();',
  '    const href = query ? `${pathname}?${query}` : pathname;',
  '    if (options?.replace) router.replace(href);',
  '    else router.push(href);',
  '  };',
  '}',
  '',
  'type NavigateProps = { to: string; replace?: boolean; state?: unknown };',
  '',
  '/** Navigates once rendered and renders nothing. */',
  'export function Navigate({ to, replace = false }: NavigateProps) {',
  '  const router = useRouter();',
  '  useEffect(() => {',
  '    if (replace) router.replace(to);',
  '    else router.push(to);',
  '  }, [router, to, replace]);',
  '  return null;',
  '}',
  '',
].join('\n');
