/** The message of a thrown value, which is not always an Error. */
export function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
