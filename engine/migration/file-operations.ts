import chalk from 'chalk';
import fs from 'fs-extra';
import path from 'node:path';
import type { DryRunLogger } from './dry-run-logger.js';
import { errorMessage } from '../kernel/error-message.js';
import { isSameOrInside, isStrictlyInside, realPathOf } from './lib/real-path.js';
import { NAME_MAX, NAME_TOO_LONG } from './texts.js';

/**
 * Every change a run makes to the disk goes through here: a real run acts, a dry run records
 * with the recorder and touches nothing. Each path must lie inside the target folder, also once
 * symbolic links are resolved, so no step can write into the source project or anywhere else.
 */
export interface FileOperations {
  /** Creates the target folder with any missing parents. */
  createTargetFolder(): Promise<void>;
  /** Creates a folder inside the target with any missing parents. */
  createFolder(entry: string): Promise<void>;
  /** Copies a file into the target; a linked source file arrives as a regular file. */
  copy(from: string, to: string): Promise<void>;
  /**
   * Copies one entry as it is: a file with its permission bits, a link as a link with the same
   * text, a folder as an empty folder (its entries are copied one by one; `copyMode` gives it its
   * permission bits once they are in).
   */
  copyAsIs(from: string, to: string): Promise<void>;
  /** Gives a copied folder the permission bits of its source; a dry run has nothing to record. */
  copyMode(from: string, to: string): Promise<void>;
  /** Writes a new or replaced text file. */
  write(filePath: string, text: string): Promise<void>;
  /** Puts back the transformed text of a file that is already there; a dry run records it elsewhere. */
  rewrite(filePath: string, text: string): Promise<void>;
  /** Writes over a file the run has put there; a dry run records a modification with its details. */
  replace(filePath: string, text: string, details: string): Promise<void>;
  /** A change made within another write, which a dry run names on its own line with its details. */
  note(entry: string, details: string): void;
  move(from: string, to: string): Promise<void>;
  /** Removes a file or a folder with everything in it. */
  remove(entry: string): Promise<void>;
}

/**
 * A name the file system would refuse fails here, in a dry run as in a real one, so that the dry run
 * predicts the failure instead of reporting success.
 */
export function assertNamesFit(entry: string, root: string): void {
  const tooLong = path.relative(root, path.resolve(entry)).split(path.sep).find((name) => Buffer.byteLength(name) > NAME_MAX);
  if (tooLong !== undefined) throw new Error(NAME_TOO_LONG(entry, tooLong));
}

export function createFileOperations(target: string, dryRun: boolean, logger: DryRunLogger): FileOperations {
  const root = path.resolve(target);
  // The run alone writes in its (fresh) target folder, so its real path is looked up once, and so are
  // each folder's (a missing one's from its parent's) and each folder made: until the run removes,
  // moves or links anything, which could change them.
  let realRootOnce: Promise<string> | undefined;
  let realFolders = new Map<string, Promise<string>>();
  let madeFolders = new Map<string, Promise<void>>();
  const forgetFolders = () => {
    realFolders = new Map();
    madeFolders = new Map();
  };

  async function guard(entry: string): Promise<void> {
    const absolute = path.resolve(entry);
    const realParent = await realPathOf(path.dirname(absolute), realFolders);
    realRootOnce ??= realPathOf(root);
    const realRoot = await realRootOnce;
    if (!isStrictlyInside(absolute, root) || !isSameOrInside(realParent, realRoot)) {
      throw new Error(`Refusing to change ${entry}: it lies outside the target directory ${target}`);
    }
  }

  async function makeFolder(folder: string): Promise<void> {
    let made = madeFolders.get(folder);
    if (!made) {
      made = fs.mkdirp(folder);
      madeFolders.set(folder, made);
      // A folder that could not be made is tried again by the next write into it, and fails the same way.
      made.catch(() => madeFolders.delete(folder));
    }
    await made;
  }

  /**
   * A link at the destination is dropped first, so the write cannot land wherever it points; so is
   * a read-only file (copied with its permission bits from a read-only source), which could not be
   * written into.
   */
  async function clearDestination(entry: string): Promise<void> {
    const existing = await fs.lstat(entry).catch(() => undefined);
    if (existing?.isSymbolicLink() || (existing?.isFile() && (existing.mode & 0o200) === 0)) {
      await fs.unlink(entry);
      forgetFolders();
    }
  }

  async function prepareDestination(entry: string): Promise<void> {
    await guard(entry);
    await makeFolder(path.dirname(entry));
    await clearDestination(entry);
  }

  /**
   * Makes a new file with `create`, which must fail with EEXIST on any entry already there, a link
   * included (an exclusive create): most writes of a run make new files, and only an entry already
   * there needs a look first.
   */
  async function createOrReplace(entry: string, create: (exclusive: boolean) => Promise<void>): Promise<void> {
    await guard(entry);
    await makeFolder(path.dirname(entry));
    try {
      await create(true);
    } catch (error) {
      if ((error as { code?: unknown } | null)?.code !== 'EEXIST') throw error;
      await clearDestination(entry);
      await create(false);
    }
  }

  async function writeText(filePath: string, text: string): Promise<void> {
    assertNamesFit(filePath, root);
    if (dryRun) {
      logger.logCreate(filePath);
      return;
    }
    await createOrReplace(filePath, (exclusive) => fs.writeFile(filePath, text, { encoding: 'utf8', flag: exclusive ? 'wx' : 'w' }));
  }

  return {
    async createTargetFolder() {
      if (dryRun) return;
      await fs.mkdirp(target);
    },

    async createFolder(entry) {
      assertNamesFit(entry, root);
      if (dryRun) return;
      await guard(entry);
      await fs.mkdirp(entry);
    },

    async copy(from, to) {
      assertNamesFit(to, root);
      if (dryRun) {
        logger.logCreate(to);
        return;
      }
      // copyFile follows a linked source and carries the permission bits over.
      await createOrReplace(to, (exclusive) => fs.copyFile(from, to, exclusive ? fs.constants.COPYFILE_EXCL : 0));
    },

    async copyAsIs(from, to) {
      assertNamesFit(to, root);
      if (dryRun) {
        logger.logCreate(to);
        return;
      }
      const entry = await fs.lstat(from);
      if (entry.isDirectory()) {
        await guard(to);
        await makeFolder(to);
      } else if (entry.isSymbolicLink()) {
        await prepareDestination(to);
        await fs.unlink(to).catch(() => undefined);
        await fs.symlink(await fs.readlink(from), to);
        forgetFolders();
      } else if (entry.isFile()) {
        await prepareDestination(to);
        await fs.copyFile(from, to);
      } else {
        // A pipe would block the copy; a socket cannot be copied at all.
        throw new Error(`Cannot copy ${entry.isFIFO() ? 'a FIFO pipe' : entry.isSocket() ? 'a socket file' : 'an unknown file'}: ${from}`);
      }
    },

    async copyMode(from, to) {
      if (dryRun) return;
      await guard(to);
      await fs.chmod(to, (await fs.stat(from)).mode & 0o7777);
    },

    write: writeText,

    async replace(filePath, text, details) {
      assertNamesFit(filePath, root);
      if (dryRun) {
        logger.logModify(filePath, details);
        return;
      }
      await writeText(filePath, text);
    },

    note(entry, details) {
      if (dryRun) logger.logModify(entry, details);
    },

    async rewrite(filePath, text) {
      assertNamesFit(filePath, root);
      if (dryRun) return;
      await prepareDestination(filePath);
      await fs.writeFile(filePath, text, 'utf8');
    },

    async move(from, to) {
      assertNamesFit(to, root);
      if (dryRun) {
        logger.logMove(from, to);
        return;
      }
      await guard(from);
      await guard(to);
      await fs.mkdirp(path.dirname(to));
      await fs.move(from, to, { overwrite: true });
      forgetFolders();
    },

    async remove(entry) {
      if (dryRun) {
        logger.logDelete(entry);
        return;
      }
      await guard(entry);
      await fs.remove(entry);
      forgetFolders();
    },
  };
}
