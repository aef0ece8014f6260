import type { Config } from 'tailwindcss';

export default {
  content: ['./index.html', './src/**/*.{ts,tsx}'],
  theme: {
    extend: {
      colors: {
        parchment: { 50: '#fbf7ee', 200: '#eadfc4' },
        ink: { 600: '#3d4f6b', 800: '#1f2a3a' },
      },
    },
  },
  plugins: [],
} satisfies Config;
