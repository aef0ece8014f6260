export function convertRouterCodeEnhanced(code: string, _filePath: string): string {
  return code;
}
