import { captureException, type CaptureContext } from '../../kernel/crash-reporting.js';
import { codeSnippet } from './code-snippet.js';

export interface TransformFailureContext {
  /** The file's path as the caller gave it. */
  filePath: string;
  /** The whole source text the transform was given. */
  code: string;
  /** Which transform failed, e.g. "router-enhanced". */
  converter: string;
  /** The file's extension. */
  fileType: string;
}

let failures = 0;

/** How many failures the codemods of this thread have reported so far. */
export function transformFailureCount(): number {
  return failures;
}

/** Files a codemod's failure with the crash reporter and returns the event id to show the user. */
export function captureTransformFailure(error: unknown, context: CaptureContext): string {
  failures += 1;
  return captureException(error, context);
}

/** Files a transform failure with the crash reporter and returns the event id to show the user. */
export function reportTransformFailure(error: unknown, context: TransformFailureContext): string {
  return captureTransformFailure(error, {
    extra: { filePath: context.filePath, codeSnippet: codeSnippet(context.code) },
    tags: { converter: context.converter, fileType: context.fileType },
  });
}
