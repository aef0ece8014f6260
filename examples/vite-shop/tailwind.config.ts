import type { Config } from 'tailwindcss';

export default {
  content: ['./index.html', './src/**/*.{ts,tsx}'],
  theme: {
    extend: {
      colors: {
        fern: {
          50: '#f2f8f3',
          500: '#3f8f5a',
          700: '#2c6641',
        },
      },
    },
  },
  plugins: [],
} satisfies Config;
