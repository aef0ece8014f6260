import chalk from 'chalk';
import {
  addUseClientIfNeeded,
  addUseClientIfNeededEnhanced,
  convertHelmetCode,
  convertRouterCode,
  convertRouterCodeEnhanced,
  convertStaticImageImports,
  convertViteEnvVariables,
} from '../transforms/index.js';
import { errorMessage } from '../kernel/error-message.js';
import * as texts from './texts.js';

/** A source transform as the registry calls it: the file's text and path in, the new text out. */
export type Transformer = (code: string, filePath: string) => string;

export interface TransformationEntry {
  name: string;
  description: string;
  transformer: Transformer;
  enhancedTransformer?: Transformer;
}

export interface SucceededTransform {
  success: true;
  content: string;
  transformationApplied: string;
  enhanced: boolean;
  changes: boolean;
}

export interface FailedTransform {
  success: false;
  content: string;
  transformationApplied: string;
  error: string;
}

export type TransformResult = SucceededTransform | FailedTransform;

export interface TransformChainResult {
  success: boolean;
  content: string;
  results: TransformResult[];
  changes: boolean;
  transformationsApplied: number;
}

function skipContext(code: string): string {
  console.log(chalk.yellow(texts.CONTEXT_SKIPPED));
  return code;
}

/** The transformations a user can pick with `--transform`, in the order that "all" runs them. */
export const TRANSFORMATIONS = {
  router: {
    name: texts.ROUTER_NAME,
    description: texts.ROUTER_DESCRIPTION,
    transformer: convertRouterCode,
    enhancedTransformer: convertRouterCodeEnhanced,
  },
  env: {
    name: texts.ENV_NAME,
    description: texts.ENV_DESCRIPTION,
    transformer: convertViteEnvVariables,
  },
  images: {
    name: texts.IMAGES_NAME,
    description: texts.IMAGES_DESCRIPTION,
    transformer: convertStaticImageImports,
  },
  helmet: {
    name: texts.HELMET_NAME,
    description: texts.HELMET_DESCRIPTION,
    // The head transform takes the text alone.
    transformer: (code) => convertHelmetCode(code),
  },
  client: {
    name: texts.CLIENT_NAME,
    description: texts.CLIENT_DESCRIPTION,
    transformer: addUseClientIfNeeded,
    enhancedTransformer: addUseClientIfNeededEnhanced,
  },
  context: {
    name: texts.CONTEXT_NAME,
    description: texts.CONTEXT_DESCRIPTION,
    transformer: skipContext,
  },
} satisfies Record<string, TransformationEntry>;

export type TransformationType = keyof typeof TRANSFORMATIONS;

export const TRANSFORMATION_TYPES = Object.keys(TRANSFORMATIONS) as TransformationType[];

/** Own keys only, so names such as "constructor" are no transformation. */
export function isTransformationType(type: string): type is TransformationType {
  return Object.hasOwn(TRANSFORMATIONS, type);
}

/**
 * Runs one transformation. A transform that fails gives a failed result instead of an error;
 * only an unknown type throws.
 */
export function applySingleTransformation(
  content: string,
  type: string,
  filePath: string,
  enhanced = true,
): TransformResult {
  if (!isTransformationType(type)) {
    throw new Error(`Unknown transformation type: ${type}. Available: ${TRANSFORMATION_TYPES.join(', ')}`);
  }
  const entry: TransformationEntry = TRANSFORMATIONS[type];
  const useEnhanced = enhanced && entry.enhancedTransformer !== undefined;
  const transform = useEnhanced ? entry.enhancedTransformer! : entry.transformer;
  try {
    // An empty result never replaces the text.
    const transformed = transform(content, filePath) || content;
    return {
      success: true,
      content: transformed,
      transformationApplied: entry.name,
      enhanced: useEnhanced,
      changes: transformed !== content,
    };
  } catch (error) {
    return { success: false, content, transformationApplied: entry.name, error: errorMessage(error) };
  }
}

/** Chains transformations; each one that changed the text hands its result to the next. */
export function applyTransformations(
  content: string,
  types: readonly string[],
  filePath: string,
  enhanced = true,
): TransformChainResult {
  let current = content;
  const results: TransformResult[] = [];
  for (const type of types) {
    const result = applySingleTransformation(current, type, filePath, enhanced);
    results.push(result);
    if (result.success && result.changes) current = result.content;
  }
  const succeeded = results.filter((result): result is SucceededTransform => result.success);
  return {
    success: succeeded.length === results.length,
    content: current,
    results,
    changes: succeeded.some((result) => result.changes),
    transformationsApplied: succeeded.length,
  };
}
