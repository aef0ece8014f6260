import fs from 'fs-extra';
import { createHash } from 'node:crypto';
import { constants as fsConstants, existsSync, readdirSync, renameSync, rmdirSync, rmSync, type Stats } from 'node:fs';
import path from 'node:path';
import { onInterrupt } from '../../kernel/interrupt.js';
import { realPathOf } from './real-path.js';
import * as texts from '../texts.js';
import { safeLog } from '../../kernel/safe-console.js';

/**
 * The run builds the target in a fresh folder beside it and renames that into place only once the
 * run has finished: a failure, a signal or a closed pipe then leaves the old state, never half a
 * project. Beside it, so the final rename stays on the same file system.
 */
export interface StagedTarget {
  /** Where the run writes. */
  readonly folder: string;
  /**
   * Moves the finished folder into place. It replaces only what the run claimed at its start: an empty
   * folder, or (with --force) the very folder that was there; anything else found there is left alone.
   */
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

/**
 * What the real run will need of the target's place, checked by a dry run too so that both end the
 * same way: names within the file-system limit, a link that leads somewhere, a folder (not a file) as
 * the nearest existing ancestor, and one the run may write in.
 */
export async function assertTargetCanBeMade(target: string): Promise<void> {
  const absolute = path.resolve(target);
  const tooLong = absolute.split(path.sep).find((name) => Buffer.byteLength(name) > texts.NAME_MAX);
  if (tooLong !== undefined) throw new Error(texts.TARGET_NAME_TOO_LONG(target, tooLong));
  const link = await fs.lstat(absolute).catch(() => undefined);
  if (link?.isSymbolicLink() && !(await fs.pathExists(absolute))) throw new Error(texts.TARGET_LINK_LEADS_NOWHERE(target));
  // The staging folder is made beside the target's real place, so that place's parent is the one to write in.
  let folder = path.dirname(await realPathOf(absolute));
  let entry = await fs.stat(folder).catch((error: NodeJS.ErrnoException) => error);
  while (entry instanceof Error && entry.code === 'ENOENT' && path.dirname(folder) !== folder) {
    folder = path.dirname(folder);
    entry = await fs.stat(folder).catch((error: NodeJS.ErrnoException) => error);
  }
  if (entry instanceof Error) {
    if (entry.code === 'ENOTDIR') throw new Error(texts.TARGET_UNDER_A_FILE(target, shown(await firstFileAbove(folder))));
    throw entry;
  }
  if (!entry.isDirectory()) throw new Error(texts.TARGET_UNDER_A_FILE(target, shown(folder)));
  const writable = await fs.access(folder, fsConstants.W_OK | fsConstants.X_OK).then(() => true, () => false);
  if (!writable) throw new Error(texts.TARGET_PARENT_NOT_WRITABLE(target, shown(folder)));
  for (const { owner, live } of await stagingFolders(await realPathOf(absolute))) {
    if (live) throw new Error(texts.TARGET_BUSY(target, owner));
  }
}

/** A path as the user would write it: relative to the working folder when it lies below it. */
function shown(entry: string): string {
  const relative = path.relative(process.cwd(), entry);
  return relative === '' || relative.startsWith('..') || path.isAbsolute(relative) ? entry : relative;
}

/** The first entry on the way down to `folder` that is not a directory. */
async function firstFileAbove(folder: string): Promise<string> {
  const parts = folder.split(path.sep);
  for (let count = 2; count <= parts.length; count++) {
    const entry = parts.slice(0, count).join(path.sep) || path.sep;
    const stats = await fs.stat(entry).catch(() => undefined);
    if (stats && !stats.isDirectory()) return entry;
  }
  return folder;
}

// Room left in a file name for the staging part: ".vandrel-tmp-" with a process id and six random characters.
const LONGEST_STAGING_PREFIX = 150;

/**
 * How staging folders of a target begin: the target's name, or for a long one its first characters
 * and a hash of the whole, so that the staging name stays within the file-system limit.
 */
export function stagingPrefix(final: string): string {
  const name = path.basename(final);
  if (Buffer.byteLength(name) <= LONGEST_STAGING_PREFIX) return `${name}.vandrel-tmp-`;
  const hash = createHash('sha256').update(name).digest('hex').slice(0, 12);
  let start = name.slice(0, 60);
  while (Buffer.byteLength(start) > 60) start = start.slice(0, -1);
  return `${start}-${hash}.vandrel-tmp-`;
}

/** The id of the process that made a staging folder of this target, or undefined for any other name. */
function stagingOwner(prefix: string, name: string): number | undefined {
  if (!name.startsWith(prefix)) return undefined;
  const match = /^(\d+)-[A-Za-z0-9]{6}$/.exec(name.slice(prefix.length));
  return match ? Number(match[1]) : undefined;
}

function isRunning(pid: number): boolean {
  try {
    process.kill(pid, 0);
    return true;
  } catch (error) {
    // EPERM: the process exists, under another user.
    return (error as NodeJS.ErrnoException).code !== 'ESRCH';
  }
}

/** The staging folders of other runs of this target beside it, each with its process and whether that still runs. */
async function stagingFolders(final: string): Promise<Array<{ folder: string; name: string; owner: number; live: boolean }>> {
  const parent = path.dirname(final);
  const prefix = stagingPrefix(final);
  const found = [];
  for (const name of await fs.readdir(parent).catch(() => [] as string[])) {
    const owner = stagingOwner(prefix, name);
    if (owner === undefined || owner === process.pid) continue;
    const folder = path.join(parent, name);
    // Only the user's own folders: another user's run is none of this run's business.
    const entry = await fs.lstat(folder).catch(() => undefined);
    if (!entry?.isDirectory() || entry.uid !== process.getuid?.()) continue;
    found.push({ folder, name, owner, live: isRunning(owner) });
  }
  return found;
}

/**
 * Staging folders of this target beside it: those of a run that was killed (its process gone, the
 * folder the user's own) are removed and named; a live one means another run is writing the target.
 */
async function clearStaleStaging(final: string, shownTarget: string, print: (line: string) => void): Promise<void> {
  for (const { folder, name, owner, live } of await stagingFolders(final)) {
    if (live) throw new Error(texts.TARGET_BUSY(shownTarget, owner));
    await fs.rm(folder, { recursive: true, force: true });
    print(texts.STALE_STAGING_REMOVED(path.join(path.dirname(shownTarget), name)));
  }
}

/**
 * The same folder, as it was: an inode number is reused once its folder is gone, so its birth time
 * and the time its entries last changed count too.
 */
const sameEntry = (a: Stats | undefined, b: Stats | undefined) =>
  a !== undefined && b !== undefined && a.dev === b.dev && a.ino === b.ino && a.birthtimeMs === b.birthtimeMs && a.mtimeMs === b.mtimeMs;

export async function stageTarget(target: string, replace = false, print: (line: string) => void = safeLog): Promise<StagedTarget> {
  // A linked target is followed: the project lands where the link points and the link stays.
  const final = await realPathOf(target);
  // Parents made for the target go again with a failed run, when they hold nothing else.
  const madeParent = await fs.promises.mkdir(path.dirname(final), { recursive: true });
  await clearStaleStaging(final, target, print);
  // The target is claimed now: an empty folder of the run's own where there was none, so that a
  // second run sees it taken, and the final rename replaces only an empty folder.
  const claimed = await fs.promises.mkdir(final).then(() => true, (error: NodeJS.ErrnoException) => {
    if (error.code === 'EEXIST') return false;
    throw error;
  });
  /** Removes what the run made, and nothing that something else put there meanwhile. */
  let folder: string | undefined;
  const remove = () => {
    if (folder !== undefined) rmSync(folder, { recursive: true, force: true });
    // A signal may come while mkdtemp has made the folder but not yet answered: this process's name finds it.
    for (const name of readdirSafely(path.dirname(final))) {
      if (stagingOwner(stagingPrefix(final), name) === process.pid) rmSync(path.join(path.dirname(final), name), { recursive: true, force: true });
    }
    const made = [...(claimed ? [final] : []), ...parentsMade(path.dirname(final), madeParent)];
    for (const entry of made) {
      try {
        rmdirSync(entry);
      } catch {
        break;
      }
    }
  };
  let stopWatching = onInterrupt(remove);
  let seen: Stats;
  let hadEntries: boolean;
  try {
    seen = await fs.stat(final);
    if (!seen.isDirectory()) throw new Error(texts.TARGET_NOT_A_FOLDER(target));
    hadEntries = !claimed && (await fs.readdir(final)).length > 0;
    if (hadEntries && !replace) throw new Error(texts.TARGET_NOT_EMPTY(target));
    folder = await fs.mkdtemp(path.join(path.dirname(final), `${stagingPrefix(final)}${process.pid}-`));
    // mkdtemp makes the folder private; the project gets the mode of the folder it takes the place of
    // (for one the run made, the mode any new folder of the user's gets).
    await fs.chmod(folder, seen.mode & 0o7777);
  } catch (error) {
    remove();
    stopWatching();
    throw error;
  }
  const staging = folder;

  return {
    folder: staging,
    async commit() {
      if (!hadEntries) {
        // rename replaces an empty folder only: one that was filled meanwhile stays as it is.
        try {
          await fs.rename(staging, final);
        } catch (error) {
          if (['ENOTEMPTY', 'EEXIST', 'ENOTDIR', 'EISDIR'].includes((error as NodeJS.ErrnoException).code ?? '')) {
            throw new Error(texts.TARGET_FILLED_DURING_RUN(target));
          }
          throw error;
        }
        stopWatching();
        return;
      }
      // Put the old target aside first, so a failed rename (or a signal in between) can bring it back.
      const aside = `${staging}-old`;
      stopWatching();
      stopWatching = onInterrupt(() => {
        if (!existsSync(final) && existsSync(aside)) renameSync(aside, final);
        else rmSync(aside, { recursive: true, force: true });
        rmSync(staging, { recursive: true, force: true });
      });
      await fs.rename(final, aside);
      if (!sameEntry(await fs.stat(aside).catch(() => undefined), seen)) {
        // --force replaces the folder seen at the start, not one that took its place.
        await fs.rename(aside, final);
        throw new Error(texts.TARGET_REPLACED_DURING_RUN(target));
      }
      try {
        await fs.rename(staging, final);
      } catch (error) {
        await fs.rename(aside, final);
        throw error;
      }
      stopWatching();
      await fs.remove(aside);
    },
    discard() {
      remove();
      stopWatching();
    },
  };
}

function readdirSafely(folder: string): string[] {
  try {
    return readdirSync(folder);
  } catch {
    return [];
  }
}

/** The folders from `folder` up to `top` (the first one mkdir made), deepest first; none when nothing was made. */
function parentsMade(folder: string, top: string | undefined): string[] {
  if (top === undefined) return [];
  const made: string[] = [];
  for (let entry = folder; ; entry = path.dirname(entry)) {
    made.push(entry);
    if (entry === top || path.dirname(entry) === entry) return made;
  }
}
