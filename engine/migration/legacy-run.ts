import type { MigrationOptions } from './enhanced-run.js';

/** The older, differently shaped run; this build does not carry it. */
export async function reactToNextjsMigration(_source: string, _target: string, _options: MigrationOptions): Promise<void> {
  throw new Error('The legacy migration run is not available in this build; run without --legacy');
}
