import type { Line } from '../kernel/styled-line.js';

// Registry rows.
export const ROUTER_NAME = 'React Router to Next.js Router';
export const ROUTER_DESCRIPTION = 'Convert React Router hooks and components to Next.js equivalents';
export const HELMET_NAME = 'React Helmet to Next.js Head';
export const HELMET_DESCRIPTION = 'Convert React Helmet components to Next.js Head';
export const CLIENT_NAME = 'Add "use client" directive';
export const CLIENT_DESCRIPTION = 'Add "use client" directive to components that need client-side rendering';
export const ENV_NAME = 'Vite environment variables to Next.js';
export const ENV_DESCRIPTION = 'Convert import.meta.env values to process.env values that Next.js inlines';
export const IMAGES_NAME = 'Static image imports to Next.js';
export const IMAGES_DESCRIPTION = 'Read the src of imported images, which Next.js imports as objects';
export const CONTEXT_NAME = 'Context Provider transformations';
export const CONTEXT_DESCRIPTION = 'Extract and transform React Context usage for Next.js compatibility';
export const CONTEXT_SKIPPED = 'ℹ️ Context transformation skipped for single file conversion';

// The listing of `convert --list`.
export const LIST_HEADING = '\n📋 Available Transformations:';
export const ENHANCED_AVAILABLE = ' [Enhanced Available]';
export const USAGE_EXAMPLES: Line[] = [
  { text: 'Usage Examples:', style: 'cyan' },
  { text: '  vandrel convert MyComponent.tsx', style: 'gray' },
  { text: '  vandrel convert MyComponent.tsx --transform router,client', style: 'gray' },
  { text: '  vandrel convert MyComponent.tsx --output ./converted/MyComponent.tsx', style: 'gray' },
  { text: '  vandrel convert MyComponent.tsx --dry-run --show-diff', style: 'gray' },
];

// The convert handler.
export const CONVERTER_TITLE = '🔄 Next.js File Converter';
/** The title of a command line the converter cannot act on. */
export const USAGE_ERROR = 'Error';
export const FILE_REQUIRED = 'File argument is required';
export const FILE_REQUIRED_HINTS: Line[] = [
  { text: '💡 Use --list to see available transformations', style: 'yellow' },
  { text: '   Example: vandrel convert MyComponent.tsx', style: 'gray' },
];
export const noTransformationListed = (given: string, types: readonly string[]) =>
  `--transform ${JSON.stringify(given)} names no transformation; give some of ${types.join(', ')}, or all`;
export const CONVERSION_DONE = '\n✅ File conversion completed successfully!';
export const MIGRATE_TIP: Line[] = [
  { text: '\n💡 Tip: You can test full project migration with:', style: 'blue' },
  { text: '   vandrel migrate <project-folder>', style: 'gray' },
];

// The single-file converter.
export const ROUTER_COMPAT_NOTE = (file: string) =>
  `💡 The file now imports ${file}: a project migration writes that module; for a single file, add it by hand`;
export const NO_CHANGES = 'ℹ️  No changes needed - file is already compatible';
export const DRY_RUN_NOTE = '\n📋 Dry run - no files were modified';
export const ORIGINAL_MARKER = '\n--- Original content ---';
export const TRANSFORMED_MARKER = '\n--- Transformed content ---';

// The converter's progress and outcome.
export const transformationDescription = (description: string) => `  ${description}`;
export const convertingFile = (name: string) => `🔄 Converting file: ${name}`;
export const transformationsLine = (types: readonly string[]) => `   Transformations: ${types.join(', ')}`;
export const enhancedModeLine = (enhanced: boolean) => `   Enhanced mode: ${enhanced ? 'enabled' : 'disabled'}`;
export const doesNotParse = (file: string, reason: string) => `${file} does not parse: ${reason}`;
export const transformationsFailed = (count: number) => `❌ ${count} transformation(s) failed:`;
export const failedTransformationLine = (name: unknown, error: unknown) => `   • ${name}: ${error}`;
export const transformationsApplied = (count: number) => `✅ ${count} transformation(s) applied successfully`;
export const CHANGES_MADE_BY = '   Changes made by:';
export const changedByLine = (name: unknown, enhanced: unknown) => `   • ${name}${enhanced ? ' (enhanced)' : ''}`;
