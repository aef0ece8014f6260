import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { chmod, chown, lstat, mkdir, mkdtemp, readdir, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { DryRunLogger } from '../dry-run-logger.js';
import { createFileOperations } from '../file-operations.js';
import { captureOutputAsync } from '../../../test/support/console-capture.js';
import { treeDigest } from '../../../test/support/tree.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

/** A temporary folder with `source/a.txt`, an `outside` folder, and the path of a target folder. */
async function workspace() {
  const root = await mkdtemp(path.join(os.tmpdir(), 'vandrel-fileops-'));
  roots.push(root);
  await mkdir(path.join(root, 'source'));
  await mkdir(path.join(root, 'outside'));
  await writeFile(path.join(root, 'source/a.txt'), 'from the source\n');
  await writeFile(path.join(root, 'outside/keep.txt'), 'not yours\n');
  return { root, source: path.join(root, 'source'), target: path.join(root, 'target') };
}

/** Runs `action` as an unprivileged user, as most users run the tool: root may write read-only files. */
async function unprivileged(root: string, action: () => Promise<void>): Promise<void> {
  const { seteuid, setegid } = process;
  if (process.getuid?.() !== 0 || !seteuid || !setegid) return action();
  const NOBODY = 65534;
  for (const entry of [root, ...(await readdir(root, { recursive: true })).map((name) => path.join(root, name))]) {
    await chown(entry, NOBODY, NOBODY);
  }
  setegid(NOBODY);
  seteuid(NOBODY);
  try {
    await action();
  } finally {
    seteuid(0);
    setegid(0);
  }
}

describe('file operations', () => {
  test('a dry run records every operation and changes nothing, not even the target folder', async () => {
    const { root, source, target } = await workspace();
    const before = await treeDigest(root);
    const logger = new DryRunLogger();
    const files = createFileOperations(target, true, logger);
    await captureOutputAsync(async () => {
      await files.createTargetFolder();
      await files.copy(path.join(source, 'a.txt'), path.join(target, 'a.txt'));
      await files.write(path.join(target, 'b/c.txt'), 'text');
      await files.rewrite(path.join(target, 'a.txt'), 'changed');
      await files.move(path.join(target, 'a.txt'), path.join(target, 'd.txt'));
      await files.remove(path.join(target, 'b'));
    });
    assert.deepEqual(logger.actions.create.map((entry) => path.relative(target, entry.path)), ['a.txt', path.join('b', 'c.txt')]);
    assert.equal(logger.actions.move.length, 1);
    assert.equal(logger.actions.delete.length, 1);
    assert.deepEqual(await treeDigest(root), before);
  });

  test('a real run copies, writes, moves and removes inside the target', async () => {
    const { source, target } = await workspace();
    const files = createFileOperations(target, false, new DryRunLogger());
    await files.createTargetFolder();
    await files.copy(path.join(source, 'a.txt'), path.join(target, 'deep/a.txt'));
    await files.write(path.join(target, 'x/y.txt'), 'written');
    await files.move(path.join(target, 'deep/a.txt'), path.join(target, 'moved/a.txt'));
    await files.remove(path.join(target, 'deep'));
    assert.equal(await readFile(path.join(target, 'moved/a.txt'), 'utf8'), 'from the source\n');
    assert.equal(await readFile(path.join(target, 'x/y.txt'), 'utf8'), 'written');
    assert.ok(!existsSync(path.join(target, 'deep')));
  });

  test('a link at the destination is replaced, never written through, whether it leads to a file or nowhere', async () => {
    const { root, source, target } = await workspace();
    await mkdir(target);
    const files = createFileOperations(target, false, new DryRunLogger());
    const operations: Array<[string, (entry: string) => Promise<void>]> = [
      ['write', (entry) => files.write(entry, 'new text')],
      ['copy', (entry) => files.copy(path.join(source, 'a.txt'), entry)],
      ['rewrite', (entry) => files.rewrite(entry, 'new text')],
    ];
    for (const [name, operation] of operations) {
      for (const [kind, leadsTo] of [['file', 'outside/keep.txt'], ['nowhere', `outside/${name}-new.txt`]]) {
        const entry = path.join(target, `${name}-to-${kind}.txt`);
        await symlink(path.join(root, leadsTo), entry);
        await operation(entry);
        assert.ok((await lstat(entry)).isFile(), `${name} over a link to ${kind}`);
      }
    }
    assert.deepEqual(await readdir(path.join(root, 'outside')), ['keep.txt']);
    assert.equal(await readFile(path.join(root, 'outside/keep.txt'), 'utf8'), 'not yours\n');
  });

  test('a read-only file in the target, as copied from a read-only source, is replaced by a copy or write', async () => {
    const { root, source, target } = await workspace();
    await mkdir(target);
    for (const name of ['copied.txt', 'written.txt', 'rewritten.txt']) {
      await writeFile(path.join(target, name), 'left by an earlier copy\n');
      await chmod(path.join(target, name), 0o444);
    }
    const files = createFileOperations(target, false, new DryRunLogger());
    await unprivileged(root, async () => {
      await files.copy(path.join(source, 'a.txt'), path.join(target, 'copied.txt'));
      await files.write(path.join(target, 'written.txt'), 'written');
      await files.rewrite(path.join(target, 'rewritten.txt'), 'rewritten');
    });
    assert.equal(await readFile(path.join(target, 'copied.txt'), 'utf8'), 'from the source\n');
    assert.equal(await readFile(path.join(target, 'written.txt'), 'utf8'), 'written');
    assert.equal(await readFile(path.join(target, 'rewritten.txt'), 'utf8'), 'rewritten');
  });

  const escapes: Array<{ name: string; entry: (root: string, target: string) => string }> = [
    { name: 'a path that climbs out of the target', entry: (root) => path.join(root, 'target/../outside/keep.txt') },
    { name: 'the source folder', entry: (root) => path.join(root, 'source/a.txt') },
    { name: 'a folder inside the target linked to elsewhere', entry: (_root, target) => path.join(target, 'escape/keep.txt') },
  ];
  for (const c of escapes) {
    test(`refuses to write ${c.name}`, async () => {
      const { root, target } = await workspace();
      await mkdir(target);
      await symlink(path.join(root, 'outside'), path.join(target, 'escape'));
      const before = await treeDigest(root);
      const files = createFileOperations(target, false, new DryRunLogger());
      const entry = c.entry(root, target);
      let failure: Error | undefined;
      const printed = await captureOutputAsync(async () => {
        await files.write(entry, 'overwritten').catch((error: Error) => void (failure = error));
      });
      assert.match(failure?.message ?? '', /^Refusing to change .*: it lies outside the target directory /);
      // The refusal is the caller's to report, once: the file layer prints nothing of it.
      assert.equal(printed.stdoutText, '');
      assert.equal(printed.stderrText, '');
      for (const attempt of [
        () => files.remove(entry),
        () => files.copy(path.join(root, 'source/a.txt'), entry),
        () => files.move(path.join(target, 'escape'), entry),
      ]) {
        await assert.rejects(attempt(), /Refusing to change/);
      }
      assert.deepEqual(await treeDigest(root), before);
    });
  }

  test('refuses to write into a folder the run itself turned into a link to elsewhere, once written into before', async () => {
    const { root, source, target } = await workspace();
    await symlink(path.join(root, 'outside'), path.join(source, 'linked'));
    const files = createFileOperations(target, false, new DryRunLogger());
    await files.write(path.join(target, 'src/first.txt'), 'inside');
    await files.remove(path.join(target, 'src'));
    await files.copyAsIs(path.join(source, 'linked'), path.join(target, 'src'));
    const before = await treeDigest(path.join(root, 'outside'));
    await captureOutputAsync(async () => {
      await assert.rejects(files.write(path.join(target, 'src/second.txt'), 'through the link'), /Refusing to change/);
    });
    assert.deepEqual(await treeDigest(path.join(root, 'outside')), before);
  });
});
