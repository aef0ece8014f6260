import { captureException } from '../../kernel/crash-reporting.js';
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

/** Files a transform failure with the crash reporter and returns the event id to show the user. */
export function reportTransformFailure(error: unknown, context: TransformFailureContext): string {
  return captureException(error, {
    extra: { filePath: context.filePath, codeSnippet: codeSnippet(context.code) },
    tags: { converter: context.converter, fileType: context.fileType },
  });
}
