import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';

const work = mkdtempSync(path.join(tmpdir(), 'vandrel-interrupt-'));
after(() => rmSync(work, { recursive: true, force: true }));

const INTERRUPT_MODULE = path.join(import.meta.dirname, '..', 'interrupt.ts');

/**
 * An engine whose only work is a read of a FIFO no one writes to: the read waits in the thread pool,
 * where process.exit would wait for it. `cleanup` marks that the cleanups ran.
 */
const BLOCKED_ENGINE = `
import { readFile } from 'node:fs/promises';
import { writeFileSync } from 'node:fs';
import { exitOnInterrupt, onInterrupt } from ${JSON.stringify(INTERRUPT_MODULE)};
exitOnInterrupt();
onInterrupt(() => writeFileSync(process.env.CLEANED, 'yes'));
readFile(process.env.FIFO).then(() => console.log('read'));
console.log('waiting');
`;

describe('a signal ends the engine even while a read is blocked', () => {
  for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP'] as const) {
    test(signal, { skip: spawnSync('mkfifo', ['--version']).status !== 0 && 'mkfifo is not installed' }, async () => {
      const fifo = path.join(work, `${signal}.pipe`);
      const cleaned = path.join(work, `${signal}.cleaned`);
      spawnSync('mkfifo', [fifo]);
      const child = spawn(process.execPath, ['--import', 'tsx', '--input-type=module', '-e', BLOCKED_ENGINE], {
        env: { ...process.env, FIFO: fifo, CLEANED: cleaned, NO_COLOR: '1' },
      });
      let stderr = '';
      child.stderr.on('data', (chunk) => (stderr += chunk));
      await new Promise<void>((resolve) => child.stdout.on('data', (chunk) => String(chunk).includes('waiting') && resolve()));
      child.kill(signal);
      // Ended by the signal itself: a shell and the launcher both read that as 128 + its number.
      const [, ended] = await Promise.race([
        new Promise<[number | null, NodeJS.Signals | null]>((resolve) => child.on('close', (code, by) => resolve([code, by]))),
        new Promise<[null, 'still running']>((resolve) => setTimeout(() => resolve([null, 'still running']), 10_000).unref()),
      ]);
      if (ended === 'still running') child.kill('SIGKILL');
      assert.equal(ended, signal);
      assert.match(stderr, new RegExp(`Interrupted by ${signal}`));
      assert.ok(existsSync(cleaned), 'the cleanups ran first');
    });
  }
});
