import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { VitePWA } from 'vite-plugin-pwa';

export default defineConfig({
  plugins: [
    react(),
    tailwindcss(),
    // The worker is our own (public/sw.js); the plugin only registers it and writes the manifest.
    VitePWA({
      strategies: 'injectManifest',
      srcDir: 'public',
      filename: 'sw.js',
      injectRegister: false,
      // It precaches nothing, so there is no manifest to inject.
      injectManifest: { injectionPoint: undefined },
      manifest: { name: 'Signal Desk', short_name: 'Signals', theme_color: '#0f172a' },
    }),
  ],
});
