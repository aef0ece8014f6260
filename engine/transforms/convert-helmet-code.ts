export function convertHelmetCode(code: string): string {
  return code;
}
