import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createRunState, runSteps, startEarly, type EarlyWork, type RunState } from '../run-core.js';
import { captureOutputAsync } from '../../../test/support/console-capture.js';

interface EarlyRun extends RunState {
  earlyWork?: EarlyWork<string>;
}

const tick = () => new Promise((resolve) => setTimeout(resolve, 5));

/** Work that prints one line at once and one after a wait, and records when it ended. */
function slowWork(events: string[]) {
  return async (print: (...values: unknown[]) => void) => {
    print('early: first line');
    await tick();
    print('early: second line');
    events.push('early work ended');
    return 'its result';
  };
}

describe('run steps', () => {
  test("early work prints at its own step, in order with the steps' lines, and gives its result there", async () => {
    const events: string[] = [];
    const state: EarlyRun = createRunState('source', 'target', {});
    const { stdout } = await captureOutputAsync(() =>
      runSteps(state, [
        { name: 'start', run: (run) => void (run.earlyWork = startEarly(run, slowWork(events))) },
        { name: 'between', run: () => console.log('a step in between') },
        { name: 'own step', run: async (run) => void events.push(await run.earlyWork!.finish()) },
        { name: 'after', run: () => console.log('a step after') },
      ]),
    );
    assert.deepEqual(stdout, ['a step in between', 'early: first line', 'early: second line', 'a step after']);
    assert.deepEqual(events, ['early work ended', 'its result']);
  });

  test('a run that fails before the early work is awaited ends only once that work has ended, and prints none of it', async () => {
    const events: string[] = [];
    const state: EarlyRun = createRunState('source', 'target', {});
    const { stdout } = await captureOutputAsync(async () => {
      await assert.rejects(
        runSteps(state, [
          { name: 'start', run: (run) => void (run.earlyWork = startEarly(run, slowWork(events))) },
          {
            name: 'fails',
            run: () => {
              throw new Error('the routes do not read');
            },
          },
        ]),
        /the routes do not read/,
      );
      events.push('run ended');
    });
    assert.deepEqual(events, ['early work ended', 'run ended']);
    assert.deepEqual(stdout, []);
  });

  test('a failure of early work surfaces at its step, not as an unhandled rejection before it', async () => {
    const state: EarlyRun = createRunState('source', 'target', {});
    const failing = async () => {
      throw new Error('the copy failed');
    };
    await assert.rejects(
      runSteps(state, [
        { name: 'start', run: (run) => void (run.earlyWork = startEarly(run, failing)) },
        { name: 'between', run: async () => void (await tick()) },
        { name: 'own step', run: async (run) => void (await run.earlyWork!.finish()) },
      ]),
      /the copy failed/,
    );
  });
});
