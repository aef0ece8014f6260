import fs from 'fs-extra';
import path from 'node:path';
import { serializeJson } from '../package-json.js';
import { tsconfigExclusions } from '../lib/supabase-exclusion.js';
import * as texts from '../texts.js';
import type { LegacyRun } from './run-state.js';
import { tsconfigRecord } from './texts.js';
import { safeLog } from '../../kernel/safe-console.js';

export async function writeTsconfigAndGlobals(run: LegacyRun): Promise<void> {
  const { target, files, stats } = run;
  safeLog(texts.TSCONFIG_HEADING);
  const exclude = await tsconfigExclusions(run);
  await files.write(path.join(target, 'tsconfig.json'), serializeJson(tsconfigRecord(exclude)));
  const indexCss = path.join(target, 'src/index.css');
  if (await fs.pathExists(indexCss)) {
    await files.createFolder(path.join(target, 'src/app'));
    await files.move(indexCss, path.join(target, 'src/app/globals.css'));
    stats.cssFilesCombined = 1;
  }
}
