import chalk from 'chalk';
import {
  helmetCodemod,
  routerCodemod,
  routerEnhancedCodemod,
  runCodemods,
  staticImageImportsCodemod,
  useClientCodemod,
  useClientEnhancedCodemod,
  viteEnvCodemod,
  type Codemod,
  type CodemodStep,
} from '../transforms/index.js';
import { errorMessage } from '../kernel/error-message.js';
import * as texts from './texts.js';
import { safeLog } from '../kernel/safe-console.js';

/** A transformation as the registry runs it: one codemod of the frame's chain. */
export type Transformer = Codemod;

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

const skipContext: Codemod = {
  kind: 'text',
  name: 'context',
  run(text) {
    safeLog(chalk.yellow(texts.CONTEXT_SKIPPED));
    return text;
  },
};

/** The transformations a user can pick with `--transform`, in the order that "all" runs them. */
export const TRANSFORMATIONS = {
  router: {
    name: texts.ROUTER_NAME,
    description: texts.ROUTER_DESCRIPTION,
    transformer: routerCodemod,
    enhancedTransformer: routerEnhancedCodemod,
  },
  env: {
    name: texts.ENV_NAME,
    description: texts.ENV_DESCRIPTION,
    transformer: viteEnvCodemod,
  },
  images: {
    name: texts.IMAGES_NAME,
    description: texts.IMAGES_DESCRIPTION,
    transformer: staticImageImportsCodemod,
  },
  helmet: {
    name: texts.HELMET_NAME,
    description: texts.HELMET_DESCRIPTION,
    transformer: helmetCodemod,
  },
  client: {
    name: texts.CLIENT_NAME,
    description: texts.CLIENT_DESCRIPTION,
    transformer: useClientCodemod,
    enhancedTransformer: useClientEnhancedCodemod,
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

function entryOf(type: string): TransformationEntry {
  if (!isTransformationType(type)) {
    throw new Error(`Unknown transformation type: ${type}. Available: ${TRANSFORMATION_TYPES.join(', ')}`);
  }
  return TRANSFORMATIONS[type];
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
  return applyTransformations(content, [type], filePath, enhanced).results[0];
}

/** Chains transformations; each one that changed the text hands its result to the next. */
export function applyTransformations(
  content: string,
  types: readonly string[],
  filePath: string,
  enhanced = true,
): TransformChainResult {
  const entries = types.map(entryOf);
  const chosen = entries.map((entry) => {
    const useEnhanced = enhanced && entry.enhancedTransformer !== undefined;
    return { entry, useEnhanced, codemod: useEnhanced ? entry.enhancedTransformer! : entry.transformer };
  });
  // Each transformation reports on its own, so each works on the text the one before it printed.
  const chain = runCodemods(content, filePath, chosen.map(({ codemod }) => codemod), { stepByStep: true });
  let current = content;
  const results = chain.steps.map((step, index) => {
    const result = resultOf(step, current, chosen[index].entry.name, chosen[index].useEnhanced);
    if (result.success) current = result.content;
    return result;
  });
  const succeeded = results.filter((result): result is SucceededTransform => result.success);
  return {
    success: succeeded.length === results.length,
    content: current,
    results,
    changes: succeeded.some((result) => result.changes),
    transformationsApplied: succeeded.length,
  };
}

function resultOf(step: CodemodStep, before: string, name: string, enhanced: boolean): TransformResult {
  if (step.error !== undefined) return { success: false, content: before, transformationApplied: name, error: errorMessage(step.error) };
  // An empty result never replaces the text.
  const content = step.text || before;
  return { success: true, content, transformationApplied: name, enhanced, changes: content !== before };
}
