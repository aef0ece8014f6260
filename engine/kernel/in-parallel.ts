/** Files a run reads or copies at once: enough to keep the disk busy, few enough to leave file handles spare. */
export const FILES_AT_ONCE = 16;

/**
 * Runs `work` over `items` with at most `limit` at a time and gives the results in the items' order.
 * After the first failure no further item starts; that failure is thrown once the running ones end.
 * File work is awaited this way so the disk is kept busy instead of one request at a time.
 */
export async function inParallel<T, R>(items: readonly T[], limit: number, work: (item: T, index: number) => Promise<R>): Promise<R[]> {
  const results = new Array<R>(items.length);
  let next = 0;
  let failure: { error: unknown } | undefined;
  async function lane(): Promise<void> {
    while (failure === undefined && next < items.length) {
      const index = next++;
      try {
        results[index] = await work(items[index], index);
      } catch (error) {
        failure ??= { error };
      }
    }
  }
  await Promise.all(Array.from({ length: Math.min(limit, items.length) }, lane));
  if (failure) throw failure.error;
  return results;
}
