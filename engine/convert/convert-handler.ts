import type { ConvertCommandOptions } from '../cli/program.js';

export async function convertHandler(_file: string | undefined, _options: ConvertCommandOptions): Promise<number> {
  throw new Error('convert is not built yet');
}
