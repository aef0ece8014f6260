/// <reference types="vite/client" />
/// <reference types="vite-plugin-pwa/client" />

interface ImportMetaEnv {
  readonly VITE_API_URL: string;
  readonly VITE_DESK_NAME: string;
  readonly VITE_REGION?: 'eu' | 'us';
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
