import type { Config } from 'tailwindcss';

export default {
  content: ['./index.html', './src/**/*.{ts,tsx}'],
  theme: {
    extend: {
      colors: {
        baton: { 400: '#f5a524', 700: '#a15c07' },
      },
    },
  },
  plugins: [],
} satisfies Config;
