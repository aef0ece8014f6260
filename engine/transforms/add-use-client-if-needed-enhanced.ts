export function addUseClientIfNeededEnhanced(code: string, _filePath: string): string {
  return code;
}

export function shouldRemainServerComponent(_code: string, _filePath: string): boolean {
  return false;
}

export function smartAddUseClient(code: string, _filePath: string): string {
  return code;
}
