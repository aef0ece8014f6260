import type { MigrateCommandOptions } from '../cli/program.js';

export async function migrateHandler(_source: string, _target: string, _options: MigrateCommandOptions): Promise<number> {
  throw new Error('migrate is not built yet');
}
