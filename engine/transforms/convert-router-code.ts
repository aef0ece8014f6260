export function convertRouterCode(code: string, _filePath: string): string {
  return code;
}
