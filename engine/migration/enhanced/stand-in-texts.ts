// Fixed texts of the files that stand in for what only Vite provided: typed environment variables,
// virtual modules, and `?raw` / `?url` imports.

/** A declared environment variable: its name after the migration, its type text, and whether it may be absent. */
export interface EnvDeclaration {
  name: string;
  type: string;
  optional: boolean;
}

/** The declaration of `process.env` for the variables the app reads. */
export function envDeclarationModule(variables: readonly EnvDeclaration[]): string {
  return [
    "// The variables the app read from import.meta.env, now read from process.env, typed as the app's",
    '// ImportMetaEnv declared them (or string): process.env alone would type each one string | undefined.',
    'declare namespace NodeJS {',
    '  interface ProcessEnv {',
    ...variables.map(({ name, type, optional }) => `    ${name}${optional ? '?' : ''}: ${type};`),
    '  }',
    '}',
    '',
  ].join('\n');
}

/**
 * registerSW of vite-plugin-pwa: registers the service worker the app ships in public/ (none: nothing
 * to register) once the page has loaded, and returns the function that activates a waiting update.
 */
const registerSwLines = (serviceWorker: string | undefined) => [
  'export interface RegisterSWOptions {',
  '  immediate?: boolean;',
  '  onNeedRefresh?: () => void;',
  '  onOfflineReady?: () => void;',
  '  onRegistered?: (registration: ServiceWorkerRegistration | undefined) => void;',
  '  onRegisteredSW?: (swScriptUrl: string, registration: ServiceWorkerRegistration | undefined) => void;',
  '  onRegisterError?: (error: any) => void;',
  '}',
  '',
  `const SERVICE_WORKER: string | undefined = ${serviceWorker === undefined ? 'undefined' : JSON.stringify(serviceWorker)};`,
  '',
  'export function registerSW(options: RegisterSWOptions = {}): (reloadPage?: boolean) => Promise<void> {',
  '  let registered: Promise<ServiceWorkerRegistration | undefined> = Promise.resolve(undefined);',
  "  if (SERVICE_WORKER !== undefined && typeof window !== 'undefined' && 'serviceWorker' in navigator) {",
  '    const url = SERVICE_WORKER;',
  '    registered = new Promise((resolve) => {',
  '      const register = () =>',
  '        navigator.serviceWorker.register(url).then(',
  '          (registration) => {',
  '            if (options.onRegisteredSW) options.onRegisteredSW(url, registration);',
  '            else options.onRegistered?.(registration);',
  '            if (registration.waiting) options.onNeedRefresh?.();',
  '            else if (!navigator.serviceWorker.controller) options.onOfflineReady?.();',
  '            resolve(registration);',
  '          },',
  '          (error) => {',
  '            options.onRegisterError?.(error);',
  '            resolve(undefined);',
  '          },',
  '        );',
  "      if (options.immediate || document.readyState === 'complete') register();",
  "      else window.addEventListener('load', register, { once: true });",
  '    });',
  '  }',
  '  return async (reloadPage = true) => {',
  '    const registration = await registered;',
  "    registration?.waiting?.postMessage({ type: 'SKIP_WAITING' });",
  "    if (reloadPage && registration?.waiting && typeof window !== 'undefined') window.location.reload();",
  '  };',
  '}',
];

const standInHeader = (specifier: string, what: string) => [
  `// Stands in for Vite's ${specifier}, which Next.js cannot build: ${what}`,
  '// Listed in MIGRATION_CHECKLIST.md: check it does what the plugin did, or replace it.',
  '',
];

/** The stand-in of `virtual:pwa-register`. */
export function pwaRegisterModule(serviceWorker: string | undefined): string {
  const what = serviceWorker === undefined ? 'the app ships no service worker in public/, so nothing registers.' : `it registers ${serviceWorker}.`;
  return [...standInHeader('virtual:pwa-register', what), ...registerSwLines(serviceWorker), ''].join('\n');
}

/** The stand-in of `virtual:pwa-register/react`: the hook over the same registration. */
export function pwaRegisterReactModule(serviceWorker: string | undefined): string {
  const what = serviceWorker === undefined ? 'the app ships no service worker in public/, so nothing registers.' : `it registers ${serviceWorker}.`;
  return [
    ...standInHeader('virtual:pwa-register/react', what),
    "import { useEffect, useState, type Dispatch, type SetStateAction } from 'react';",
    '',
    ...registerSwLines(serviceWorker),
    '',
    'export function useRegisterSW(options: RegisterSWOptions = {}): {',
    '  needRefresh: [boolean, Dispatch<SetStateAction<boolean>>];',
    '  offlineReady: [boolean, Dispatch<SetStateAction<boolean>>];',
    '  updateServiceWorker: (reloadPage?: boolean) => Promise<void>;',
    '} {',
    '  const needRefresh = useState(false);',
    '  const offlineReady = useState(false);',
    '  const [update, setUpdate] = useState<(reloadPage?: boolean) => Promise<void>>(() => async () => {});',
    '  useEffect(() => {',
    '    const updateServiceWorker = registerSW({',
    '      ...options,',
    '      onNeedRefresh: () => {',
    '        needRefresh[1](true);',
    '        options.onNeedRefresh?.();',
    '      },',
    '      onOfflineReady: () => {',
    '        offlineReady[1](true);',
    '        options.onOfflineReady?.();',
    '      },',
    '    });',
    '    setUpdate(() => updateServiceWorker);',
    '    // Registered once, as the plugin does.',
    '    // eslint-disable-next-line react-hooks/exhaustive-deps',
    '  }, []);',
    '  return { needRefresh, offlineReady, updateServiceWorker: update };',
    '}',
    '',
  ].join('\n');
}

/** The stand-in of `virtual:pwa-info`: no web manifest link is injected by Next.js. */
export const PWA_INFO_MODULE = [
  ...standInHeader('virtual:pwa-info', 'Next.js injects no manifest link of the plugin, so there is no information.'),
  'export const pwaInfo: { webManifest: { href: string; useCredentials: boolean; linkTag: string } } | undefined = undefined;',
  '',
].join('\n');

/** A virtual module the migration does not know: each name the app imports is there, and empty. */
export function unknownVirtualModule(specifier: string, names: readonly string[], hasDefault: boolean): string {
  return [
    ...standInHeader(specifier, 'a Vite plugin generated it; each name the app imports is here, without a value.'),
    ...names.map((name) => `export const ${name}: any = undefined;`),
    ...(hasDefault ? ['const standIn: any = undefined;', 'export default standIn;'] : []),
    ...(names.length === 0 && !hasDefault ? ['export {};'] : []),
    '',
  ].join('\n');
}

/**
 * What an unplugin-icons import gave: a component drawing the icon. The stand-in keeps the icon's
 * size and props, so the layout holds, but draws nothing.
 */
export function iconModule(specifier: string): string {
  return [
    ...standInHeader(specifier, 'unplugin-icons compiled the icon into this component; the stand-in keeps its size and draws nothing.'),
    "import type { SVGProps } from 'react';",
    '',
    'export default function Icon(props: SVGProps<SVGSVGElement>) {',
    '  return <svg width="1.2em" height="1.2em" viewBox="0 0 24 24" aria-hidden="true" {...props} />;',
    '}',
    '',
  ].join('\n');
}

/** What a `?raw` import gave: the file's text, as it was when the app was migrated. */
export function rawTextModule(file: string, text: string): string {
  return [`// The text of ${file}, which Vite's ?raw import read: edit it here when the file changes.`, `export default ${JSON.stringify(text)};`, ''].join('\n');
}

/** What a `?url` import gave: the file's address, now a copy in public/. */
export function publicUrlModule(file: string, url: string): string {
  return [
    `// The address of ${file}, which Vite's ?url import gave: the file is copied to public${url}.`,
    `export default \`\${process.env.NEXT_PUBLIC_BASE_PATH ?? ''}${url}\`;`,
    '',
  ].join('\n');
}

/** What the step prints for each file it writes. */
export const STAND_IN_HEADING = '\n🧩 Standing in for what only Vite provided...';
export const envDeclarationAdded = (file: string, count: number) =>
  `  📦 Added ${file} (the types of ${count} NEXT_PUBLIC_ variable${count === 1 ? '' : 's'} the app reads)`;
export const standInAdded = (file: string, specifier: string) => `  📦 Added ${file} (stands in for ${specifier})`;
export const publicCopyAdded = (file: string, copy: string) => `  📦 Copied ${file} to ${copy} (for its ?url import)`;
