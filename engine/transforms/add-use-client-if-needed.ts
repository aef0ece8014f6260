export function addUseClientIfNeeded(code: string, _filePath: string): string {
  return code;
}
