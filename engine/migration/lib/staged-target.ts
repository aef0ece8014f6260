import fs from 'fs-extra';
import { existsSync, renameSync, rmSync } from 'node:fs';
import path from 'node:path';
import { onInterrupt } from '../../kernel/interrupt.js';
import { realPathOf } from './real-path.js';
import * as texts from '../texts.js';

/**
 * The run builds the target in a fresh folder beside it and renames that into place only once the
 * run has finished: a failure, a signal or a closed pipe then leaves the old state, never half a
 * project. Beside it, so the final rename stays on the same file system.
 */
export interface StagedTarget {
  /** Where the run writes. */
  readonly folder: string;
  /** Moves the finished folder into place; an existing target (allowed by --force) is replaced whole. */
  commit(): Promise<void>;
  /**
   * Removes the folder after a failed, declined or interrupted run. Synchronous: a prompt whose
   * input ended fails while the engine is already exiting, when no asynchronous work completes.
   */
  discard(): void;
}

/**
 * A target that exists must be an empty folder, unless the user asked for it to be replaced: a run
 * never merges into files it did not write.
 */
export async function assertUsableTarget(target: string, replace: boolean): Promise<void> {
  const entry = await fs.stat(target).catch(() => undefined);
  if (entry === undefined) return;
  if (!entry.isDirectory()) throw new Error(texts.TARGET_NOT_A_FOLDER(target));
  if (!replace && (await fs.readdir(target)).length > 0) throw new Error(texts.TARGET_NOT_EMPTY(target));
}

export async function stageTarget(target: string): Promise<StagedTarget> {
  // A linked target is followed: the project lands where the link points and the link stays.
  const final = await realPathOf(target);
  // Parents made for the target go again with a failed run: they hold nothing else.
  const madeParent = await fs.promises.mkdir(path.dirname(final), { recursive: true });
  const folder = await fs.mkdtemp(`${final}.vandrel-tmp-`);
  // mkdtemp makes the folder private; the project gets the mode any new folder of the user's gets.
  await fs.chmod(folder, 0o777 & ~process.umask());
  const remove = () => rmSync(madeParent ?? folder, { recursive: true, force: true });
  let stopWatching = onInterrupt(remove);

  return {
    folder,
    async commit() {
      const previous = await fs.stat(final).catch(() => undefined);
      if (previous === undefined) {
        await fs.rename(folder, final);
      } else {
        await fs.chmod(folder, previous.mode & 0o7777);
        // Put the old target aside first, so a failed rename (or a signal in between) can bring it back.
        const aside = `${folder}-old`;
        stopWatching();
        stopWatching = onInterrupt(() => {
          if (!existsSync(final) && existsSync(aside)) renameSync(aside, final);
          else rmSync(aside, { recursive: true, force: true });
          rmSync(folder, { recursive: true, force: true });
        });
        await fs.rename(final, aside);
        try {
          await fs.rename(folder, final);
        } catch (error) {
          await fs.rename(aside, final);
          throw error;
        }
        await fs.remove(aside);
      }
      stopWatching();
    },
    discard() {
      remove();
      stopWatching();
    },
  };
}
