import type { TextCodemod } from './lib/codemod-frame.js';
import { insertUseClientDirective } from './lib/insert-use-client-directive.js';

/** Path pieces of the folders that hold components, hooks and providers. */
const CLIENT_FOLDERS = ['/components/', '/hooks/', '/contexts/', '/pages/', '/containers/', '/views/', '/ui/'];

/** Substrings whose presence shows that a module runs in the browser. */
const CLIENT_INDICATORS = [
  'useState', 'useEffect', 'useContext', 'useReducer', 'useCallback', 'useMemo', 'useRef',
  'useImperativeHandle', 'useLayoutEffect', 'useDebugValue', 'useDeferredValue', 'useTransition', 'useId',
  'onClick', 'onChange', 'onSubmit', 'addEventListener',
  'window.', 'document.', 'localStorage', 'sessionStorage', 'navigator.', 'location.',
  'useRouter', 'useSearchParams', 'usePathname', 'useParams',
  'useTheme', 'useForm', 'useQuery', 'useMutation', 'useMediaQuery', 'useToast', 'useToaster',
  'useAnimations', 'useInView', 'useSwipeable', 'useSpring', 'useAnimation', 'useGesture', 'useDrag', 'useDarkMode',
];

/** Packages that only work in client components, matched in an import's `from` clause. */
const CLIENT_PACKAGES = [
  'next-themes', 'sonner', 'react-hook-form', 'react-query', 'framer-motion', '@tanstack/react-query',
  'react-use', 'react-spring', 'react-hot-toast', 'zustand', 'jotai', 'recoil', '@radix-ui/', '@chakra-ui/',
  '@mantine/', '@mui/', 'shadcn/ui', 'react-icons', 'react-table', 'react-dnd', 'react-select',
  'react-datepicker', 'react-dropzone',
].map((name) => new RegExp(`from\\s+['"].*${name}.*['"]`));

const CONTEXT_PATTERNS = [
  /createContext\s*\(/,
  /\.Provider\s*>/,
  /\.Consumer\s*>/,
  /useContext\s*\(/,
  /React\.createContext\s*\(/,
  /from\s+['"]react['"].*createContext/,
  /import\s+{[^}]*createContext[^}]*}/,
  /export\s+const\s+\w*Context\s*=/,
  /const\s+\w*Context\s*=\s*createContext/,
  /\w+Context\.Provider/,
  /value\s*=\s*{.*}\s*>/,
];

const MARKUP = /<([A-Z][A-Za-z0-9]*|[a-z][a-z0-9]*|\>|\/>)/;
const EXPORT = /export\s+(default\s+)?(\w+|function|\(|class)/;
const REACT_IMPORT = /import\s+(?:React,?\s*{[^}]*}|{[^}]*}|React)\s+from\s+['"]react['"]/;
const HOOK_IMPORT = /import\s+{[^}]*use[A-Z][a-zA-Z]*[^}]*}\s+from/;
const HOOK_CALL = /\buse[A-Z][a-zA-Z]*\s*\(/;

/**
 * Adds `'use client';` from the file's place in the project and its text alone: no parsing and no
 * messages. A file gets it when it sits where client code lives (or uses a client package or a
 * context), looks like a component or hook module, and shows a client trait.
 */
export function addUseClientIfNeeded(code: string, filePath: string): string {
  const normalisedPath = filePath.replace(/\\/g, '/');
  if (code.includes("'use client'") || code.includes('"use client"') || normalisedPath.includes('/layout.tsx')) {
    return code;
  }
  const fileName = normalisedPath.slice(normalisedPath.lastIndexOf('/') + 1);
  const inClientFolder = CLIENT_FOLDERS.some((folder) => normalisedPath.includes(folder));
  const isProvider =
    /context|provider/i.test(fileName) || normalisedPath.includes('/contexts/') || normalisedPath.includes('/providers/');
  const usesClientPackage = CLIENT_PACKAGES.some((pattern) => pattern.test(code));
  const usesContext = CONTEXT_PATTERNS.some((pattern) => pattern.test(code));
  const callsHook = HOOK_CALL.test(code);
  const hasIndicator = CLIENT_INDICATORS.some((indicator) => code.includes(indicator));

  const isClientPlace = inClientFolder || isProvider || usesClientPackage || usesContext;
  const isModule =
    MARKUP.test(code) || EXPORT.test(code) || REACT_IMPORT.test(code) || HOOK_IMPORT.test(code) || callsHook || usesContext;
  const hasClientTrait = hasIndicator || usesClientPackage || callsHook || usesContext;
  return isClientPlace && isModule && hasClientTrait ? insertUseClientDirective(code) : code;
}

/** The first-generation adder as a codemod of the chain. */
export const useClientCodemod: TextCodemod = {
  kind: 'text',
  name: 'use-client',
  run: (text, file) => addUseClientIfNeeded(text, file.path),
};
