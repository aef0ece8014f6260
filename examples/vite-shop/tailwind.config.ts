import type { Config } from 'tailwindcss';

// Theme colours come from CSS variables, so light and dark themes share one set of class names.
const themed = (name: string) => `hsl(var(--${name}))`;

export default {
  darkMode: ['class'],
  content: ['./index.html', './src/**/*.{ts,tsx}'],
  theme: {
    extend: {
      colors: {
        border: themed('border'),
        input: themed('input'),
        ring: themed('ring'),
        background: themed('background'),
        foreground: themed('foreground'),
        primary: { DEFAULT: themed('primary'), foreground: themed('primary-foreground') },
        muted: { DEFAULT: themed('muted'), foreground: themed('muted-foreground') },
        fern: {
          50: '#f2f8f3',
          500: '#3f8f5a',
          700: '#2c6641',
        },
      },
      borderRadius: {
        lg: 'var(--radius)',
      },
    },
  },
  plugins: [],
} satisfies Config;
