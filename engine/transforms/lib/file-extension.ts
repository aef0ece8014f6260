/** The source kinds the transforms can parse: TypeScript with and without JSX. */
export type TypeScriptExtension = 'ts' | 'tsx';

/** The part of the path after its last "."; the whole path when it has none. */
export function fileExtension(filePath: string): string {
  return filePath.slice(filePath.lastIndexOf('.') + 1);
}

export function isTypeScriptExtension(extension: string): extension is TypeScriptExtension {
  return extension === 'ts' || extension === 'tsx';
}
