import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { closeSync, constants, cpSync, existsSync, lstatSync, openSync, readSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync, statSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { LAUNCHER, plainEnv, runLauncher } from '../../../test/support/engine.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures');

const LISTING = `
📋 Available Transformations:

router [Enhanced Available]
  Convert React Router hooks and components to Next.js equivalents

env
  Convert import.meta.env values to process.env values that Next.js inlines

images
  Read the src of imported images, which Next.js imports as objects

helmet
  Convert React Helmet components to Next.js Head

client [Enhanced Available]
  Add "use client" directive to components that need client-side rendering

context
  Extract and transform React Context usage for Next.js compatibility

Usage Examples:
  vandrel convert MyComponent.tsx
  vandrel convert MyComponent.tsx --transform router,client
  vandrel convert MyComponent.tsx --output ./converted/MyComponent.tsx
  vandrel convert MyComponent.tsx --dry-run --show-diff
`;

const ALL_TYPES = '   Transformations: router, env, images, helmet, client, context';
const CONTEXT_SKIPPED = 'ℹ️ Context transformation skipped for single file conversion';
const DONE = ['', '✅ File conversion completed successfully!'];
const TIP = ['', '💡 Tip: You can test full project migration with:', '   vandrel migrate <project-folder>'];

const lines = (...parts: Array<string | string[]>) => `${parts.flat().join('\n')}\n`;
const opening = (file: string, types = ALL_TYPES, mode = 'enabled') => [
  '🔄 Next.js File Converter',
  `🔄 Converting file: ${file}`,
  types,
  `   Enhanced mode: ${mode}`,
];

describe('convert command', () => {
  let work: string;
  let caseNumber = 0;

  before(() => {
    work = mkdtempSync(path.join(tmpdir(), 'vandrel-convert-'));
  });
  after(() => rmSync(work, { recursive: true, force: true }));

  /** A fresh folder holding copies of the fixture files, so every case starts from the same texts. */
  function freshFolder(): string {
    const folder = path.join(work, `case-${++caseNumber}`);
    cpSync(FIXTURES, folder, { recursive: true });
    return folder;
  }
  const read = (folder: string, file: string) => readFileSync(path.join(folder, file), 'utf8');
  const fixture = (file: string) => readFileSync(path.join(FIXTURES, file), 'utf8');

  test('--list prints the registry and ignores the file', () => {
    const result = runLauncher(['convert', '--list', 'Missing.tsx'], { cwd: freshFolder() });
    assert.deepEqual(result, { status: 0, signal: null, stdout: LISTING, stderr: '' });
  });

  test('without a file it asks for one and fails', () => {
    const result = runLauncher(['convert'], { cwd: freshFolder() });
    assert.equal(result.status, 1);
    assert.equal(result.stderr, '❌ Error: File argument is required\n');
    assert.equal(
      result.stdout,
      lines('💡 Use --list to see available transformations', '   Example: vandrel convert MyComponent.tsx'),
    );
  });

  test('all transformations run in registry order and the file is rewritten in place', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx'], { cwd: folder });
    assert.equal(result.stderr, '');
    assert.equal(result.status, 0);
    assert.equal(
      result.stdout,
      lines(
        opening('Home.tsx'),
        '🔧 Adding "use client" to Home.tsx: Event handlers',
        CONTEXT_SKIPPED,
        '✅ 6 transformation(s) applied successfully',
        '   Changes made by:',
        '   • React Router to Next.js Router (enhanced)',
        '   • React Helmet to Next.js Head',
        '   • Add "use client" directive (enhanced)',
        '💾 File updated in place: Home.tsx',
        DONE,
        TIP,
      ),
    );
    const converted = read(folder, 'Home.tsx');
    assert.ok(converted.startsWith("'use client';\n\n"), converted);
    assert.match(converted, /^import Head from "next\/head";$/m);
    assert.match(converted, /router\.push\('\/shop'\)/);
    assert.doesNotMatch(converted, /react-router-dom|react-helmet|Helmet/);
  });

  test('a file that begins with a directive keeps it first, printed once', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Nav.tsx'], { cwd: folder });
    assert.equal(result.status, 0, result.stderr);
    const converted = read(folder, 'Nav.tsx');
    assert.ok(converted.startsWith("'use client';\n"), converted);
    assert.equal(converted.match(/use client/g)?.length, 1, converted);
    assert.doesNotMatch(converted, /;;/);
    assert.match(converted, /^import Head from "next\/head";$/m);
    assert.match(converted, /^import Link from 'next\/link';$/m);
  });

  test('a file that now imports the router compat module is told so', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Menu.tsx', '-t', 'router', '--dry-run'], { cwd: folder });
    assert.equal(result.status, 0, result.stderr);
    assert.match(
      result.stdout,
      /^💡 The file now imports src\/components\/router-compat\.tsx: a project migration writes that module; for a single file, add it by hand$/m,
    );
    assert.equal(read(folder, 'Menu.tsx'), fixture('Menu.tsx'));
  });

  test('-t picks transformations in the order given', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx', '-t', 'router, client'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.equal(
      result.stdout,
      lines(
        opening('Home.tsx', '   Transformations: router, client'),
        '🔧 Adding "use client" to Home.tsx: Event handlers',
        '✅ 2 transformation(s) applied successfully',
        '   Changes made by:',
        '   • React Router to Next.js Router (enhanced)',
        '   • Add "use client" directive (enhanced)',
        '💾 File updated in place: Home.tsx',
        DONE,
        TIP,
      ),
    );
    // The head transform did not run.
    assert.match(read(folder, 'Home.tsx'), /from 'react-helmet'/);
  });

  test('legacy mode uses the first-generation transformers', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx', '--legacy', '-t', 'router'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.ok(
      result.stdout.startsWith(lines(opening('Home.tsx', '   Transformations: router', 'disabled'))),
      result.stdout,
    );
    assert.match(result.stdout, /^ {3}• React Router to Next\.js Router\n/m);
  });

  const rejected: Array<{ name: string; args: string[]; message: string; setup?: (folder: string) => unknown }> = [
    { name: 'a misspelt type', args: ['Home.tsx', '-t', 'routr'], message: 'Invalid transformation types: routr' },
    { name: 'an empty piece', args: ['Home.tsx', '-t', 'router,'], message: 'Invalid transformation types: ' },
    { name: 'an inherited name', args: ['Home.tsx', '-t', 'constructor'], message: 'Invalid transformation types: constructor' },
    { name: 'a missing file', args: ['Nothing.tsx'], message: 'Input file does not exist: Nothing.tsx' },
    {
      // A read would wait for a writer for ever; a write in place would put a file where the FIFO was.
      name: 'a FIFO named like a source',
      args: ['pipe.tsx'],
      message: 'pipe.tsx is not a regular file (a FIFO, a socket or a device)',
      setup: (folder: string) => spawnSync('mkfifo', [path.join(folder, 'pipe.tsx')]),
    },
    {
      // One cause, one line: no head warning, directive error or crash report id for each transformation.
      name: 'a file that does not parse',
      args: ['Broken.tsx'],
      message: 'Broken.tsx does not parse: Unterminated JSX contents. (2:66)',
      setup: (folder: string) => writeFileSync(path.join(folder, 'Broken.tsx'), "import { Helmet } from 'react-helmet';\nexport const Broken = () => <div><Helmet><title>x</title></Helmet>;\n"),
    },
  ];
  for (const { name, args, message, setup } of rejected) {
    test(`${name} fails before converting anything`, () => {
      const folder = freshFolder();
      setup?.(folder);
      const result = runLauncher(['convert', ...args], { cwd: folder });
      assert.equal(result.status, 1);
      assert.equal(result.stdout, lines('🔄 Next.js File Converter'));
      assert.equal(result.stderr, `❌ File conversion failed: ${message}\n`);
      assert.equal(read(folder, 'Home.tsx'), fixture('Home.tsx'));
    });
  }

  test('"all" among other names runs everything', () => {
    const result = runLauncher(['convert', 'Price.tsx', '-t', 'all,routr'], { cwd: freshFolder() });
    assert.equal(result.status, 0);
    assert.match(result.stdout, new RegExp(`^${ALL_TYPES}$`, 'm'));
  });

  test('a -t that names no transformation is a command-line error and leaves the file alone', () => {
    for (const transform of ['', ',', ' , ,', '  ']) {
      const folder = freshFolder();
      const result = runLauncher(['convert', 'Home.tsx', '-t', transform], { cwd: folder });
      assert.equal(result.status, 1, JSON.stringify(transform));
      assert.equal(result.stdout, '');
      assert.equal(
        result.stderr,
        `❌ Error: --transform ${JSON.stringify(transform)} names no transformation; give some of router, env, images, helmet, client, context, or all\n`,
      );
      assert.equal(read(folder, 'Home.tsx'), fixture('Home.tsx'));
    }
  });

  test('a failed transformation ends with status 1 and writes nothing', () => {
    const folder = freshFolder();
    writeFileSync(path.join(folder, 'Widget.vue'), fixture('Widget.jsx'));
    const result = runLauncher(['convert', 'Widget.vue', '-o', 'out/Widget.vue'], { cwd: folder });
    assert.equal(result.status, 1);
    assert.equal(result.stdout, lines(opening('Widget.vue'), CONTEXT_SKIPPED));
    assert.equal(
      result.stderr,
      lines(
        '❌ 1 transformation(s) failed:',
        '   • React Router to Next.js Router: Unsupported file extension: vue. Only TypeScript and JavaScript files (.ts, .tsx, .mts, .cts, .js, .jsx, .mjs, .cjs) are supported.',
      ),
    );
    assert.equal(read(folder, 'Widget.vue'), fixture('Widget.jsx'));
    assert.equal(existsSync(path.join(folder, 'out')), false);
  });

  test('a .jsx file is converted as JavaScript: every transformation runs and no type is written', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Widget.jsx', '-o', 'out/Widget.jsx'], { cwd: folder });
    assert.equal(result.status, 0, result.stderr);
    assert.equal(result.stderr, '');
    assert.match(result.stdout, /^💾 Converted file saved to: out\/Widget\.jsx$/m);
    const converted = read(folder, 'out/Widget.jsx');
    assert.ok(converted.startsWith("'use client';\n"), converted);
    for (const line of [
      "import Link from 'next/link';",
      "import { useParams } from 'next/navigation';",
      // No `useParams<Record<string, string>>()`, which a .tsx file gets.
      '  const { id } = useParams();',
      '      <button onClick={() => setOpen(!open)}>{process.env.NEXT_PUBLIC_LABEL}</button>',
      '      <Link href={`/widgets/${id}`}>Details</Link>',
    ]) {
      assert.ok(converted.split('\n').includes(line), `lacks ${line}\n${converted}`);
    }
    assert.doesNotMatch(converted, /react-router|import\.meta/);
    assert.equal(read(folder, 'Widget.jsx'), fixture('Widget.jsx'));
  });

  test('--output writes into a missing folder and leaves the input alone', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx', '--output', 'converted/deep/Home.tsx'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.match(result.stdout, /^💾 Converted file saved to: converted\/deep\/Home\.tsx$/m);
    assert.ok(result.stdout.endsWith(lines(DONE, TIP)));
    assert.equal(read(folder, 'Home.tsx'), fixture('Home.tsx'));
    assert.ok(read(folder, 'converted/deep/Home.tsx').startsWith("'use client';"));
  });

  test('--dry-run --show-diff prints both texts and writes nothing', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx', '--dry-run', '--show-diff'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.equal(read(folder, 'Home.tsx'), fixture('Home.tsx'));
    const [, afterDryRun] = result.stdout.split('\n📋 Dry run - no files were modified\n');
    const [original, transformed] = afterDryRun.split('\n--- Transformed content ---\n');
    assert.equal(original, `\n--- Original content ---\n${fixture('Home.tsx')}\n`);
    assert.ok(transformed.startsWith("'use client';"));
    assert.ok(transformed.endsWith(lines('', DONE)), 'no tip after a dry run');
    assert.equal(readdirSync(folder).sort().join(), 'Home.tsx,Menu.tsx,Nav.tsx,Price.tsx,Widget.jsx');
  });

  test('--show-diff alone writes the file and prints no texts', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Home.tsx', '--show-diff'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.doesNotMatch(result.stdout, /--- Original content ---/);
    assert.notEqual(read(folder, 'Home.tsx'), fixture('Home.tsx'));
  });

  test('a file needing no change is still written to --output, as it is', () => {
    const folder = freshFolder();
    const result = runLauncher(['convert', 'Price.tsx', '-o', 'out/Price.tsx'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.equal(
      result.stdout,
      lines(opening('Price.tsx'), CONTEXT_SKIPPED, 'ℹ️  No changes needed - file is already compatible', '💾 Converted file saved to: out/Price.tsx', DONE),
    );
    assert.equal(read(folder, 'out/Price.tsx'), fixture('Price.tsx'));
  });

  test('on a full disk an in-place conversion fails and leaves the file byte for byte as it was', (t) => {
    const disk = path.join(work, `full-${++caseNumber}`);
    mkdirSync(disk);
    if (spawnSync('mount', ['-t', 'tmpfs', '-o', 'size=16k', 'tmpfs', disk]).status !== 0) {
      t.skip('no tmpfs can be mounted here');
      return;
    }
    try {
      writeFileSync(path.join(disk, 'Home.tsx'), fixture('Home.tsx'));
      try {
        writeFileSync(path.join(disk, 'filler'), Buffer.alloc(64 * 1024));
      } catch {
        // The filler stops where the disk is full, which is the point.
      }
      const result = runLauncher(['convert', 'Home.tsx'], { cwd: disk });
      assert.equal(result.status, 1);
      assert.match(result.stderr, /Home\.tsx: ENOSPC.*; .*Home\.tsx was left as it was/);
      assert.equal(read(disk, 'Home.tsx'), fixture('Home.tsx'));
      assert.deepEqual(readdirSync(disk).sort(), ['Home.tsx', 'filler']);
    } finally {
      spawnSync('umount', [disk]);
    }
  });

  /**
   * What is at the output path decides how it is written: a file is replaced, a link followed and kept,
   * a device or a FIFO written straight through; nothing is ever put in place of what was there.
   */
  const outputs: Array<{
    name: string;
    /** Makes what is at `out` (or `Home.tsx` for an in-place run); false when this system cannot. */
    setup: (folder: string) => boolean;
    args: string[];
    /** Run with its output into a pipe (Node gives a child a socket). */
    throughPipe?: boolean;
    status: number;
    /** Opens a reader before the run; what it returns reads what the run wrote (a FIFO's reader). */
    reader?: (folder: string) => () => string;
    stderr?: string;
    check: (folder: string, result: { stdout: string; read?: string }) => void;
  }> = [
    {
      name: 'a link at --output: the file it leads to is written, the link stays',
      setup: (folder) => (writeFileSync(path.join(folder, 'real.tsx'), 'old\n'), symlinkSync('real.tsx', path.join(folder, 'out')), true),
      args: ['Home.tsx', '-o', 'out'],
      status: 0,
      check: (folder) => {
        assert.equal(readlinkSync(path.join(folder, 'out')), 'real.tsx');
        assert.ok(read(folder, 'real.tsx').startsWith("'use client';"));
      },
    },
    {
      name: 'a link leading nowhere at --output: the file it names is made, the link stays',
      setup: (folder) => (symlinkSync('made.tsx', path.join(folder, 'out')), true),
      args: ['Home.tsx', '-o', 'out'],
      status: 0,
      check: (folder) => {
        assert.ok(lstatSync(path.join(folder, 'out')).isSymbolicLink());
        assert.ok(read(folder, 'made.tsx').startsWith("'use client';"));
      },
    },
    {
      name: 'in place through a link: the file it leads to is converted, the link stays',
      setup: (folder) => {
        mkdirSync(path.join(folder, 'real'));
        cpSync(path.join(folder, 'Home.tsx'), path.join(folder, 'real/Home.tsx'));
        rmSync(path.join(folder, 'Home.tsx'));
        symlinkSync('real/Home.tsx', path.join(folder, 'Home.tsx'));
        return true;
      },
      args: ['Home.tsx'],
      status: 0,
      check: (folder) => {
        assert.equal(readlinkSync(path.join(folder, 'Home.tsx')), 'real/Home.tsx');
        assert.ok(read(folder, 'real/Home.tsx').startsWith("'use client';"));
        assert.deepEqual(readdirSync(path.join(folder, 'real')), ['Home.tsx']);
      },
    },
    {
      name: 'a FIFO at --output is written through to its reader and stays a FIFO',
      setup: (folder) => spawnSync('mkfifo', [path.join(folder, 'out')]).status === 0,
      args: ['Home.tsx', '-o', 'out'],
      status: 0,
      // Opened without waiting before the run, so the run's write finds a reader and a failed run leaves no one waiting.
      reader: (folder) => {
        const descriptor = openSync(path.join(folder, 'out'), constants.O_RDONLY | constants.O_NONBLOCK);
        return () => {
          const buffer = Buffer.alloc(64 * 1024);
          const length = readSync(descriptor, buffer);
          closeSync(descriptor);
          return buffer.subarray(0, length).toString('utf8');
        };
      },
      check: (folder, { read: received }) => {
        assert.ok(statSync(path.join(folder, 'out')).isFIFO());
        assert.ok(received?.startsWith("'use client';"), received);
      },
    },
    {
      // Made here, never the system's: as root, a rename over /dev/null would replace it for every program.
      name: 'a character device at --output is written through and stays a device',
      setup: (folder) => spawnSync('mknod', [path.join(folder, 'out'), 'c', '1', '3']).status === 0,
      args: ['Home.tsx', '-o', 'out'],
      status: 0,
      check: (folder) => assert.ok(statSync(path.join(folder, 'out')).isCharacterDevice()),
    },
    {
      // The system's /dev/stdout is such a link; this one lies in the scratch folder, so a wrong run replaces only it.
      name: 'a link to standard output at --output writes the converted text there, a pipe',
      setup: (folder) => (symlinkSync('/proc/self/fd/1', path.join(folder, 'stdout')), true),
      args: ['Home.tsx', '-o', 'stdout'],
      throughPipe: true,
      status: 0,
      check: (folder, { stdout }) => {
        assert.match(stdout, /^'use client';\n[^]*^💾 Converted file saved to: stdout$/m);
        assert.equal(readlinkSync(path.join(folder, 'stdout')), '/proc/self/fd/1');
      },
    },
    {
      // Node hands a child a socket for its output, which no open() by name reaches.
      name: 'a link to standard output that is a socket is refused, the link kept',
      setup: (folder) => (symlinkSync('/proc/self/fd/1', path.join(folder, 'stdout')), true),
      args: ['Home.tsx', '-o', 'stdout'],
      status: 1,
      stderr: '❌ File conversion failed: stdout: it is a socket: only a file, a character device or a FIFO is written, and nothing was\n',
      check: (folder) => assert.equal(readlinkSync(path.join(folder, 'stdout')), '/proc/self/fd/1'),
    },
    {
      name: 'a folder at --output is refused and left as it was',
      setup: (folder) => (mkdirSync(path.join(folder, 'out/inner'), { recursive: true }), true),
      args: ['Home.tsx', '-o', 'out'],
      status: 1,
      stderr: '❌ File conversion failed: out: it is a directory: only a file, a character device or a FIFO is written, and nothing was\n',
      check: (folder) => assert.deepEqual(readdirSync(path.join(folder, 'out')), ['inner']),
    },
  ];
  function runOutputCase(c: (typeof outputs)[number], folder: string, extra: string[] = []) {
    const args = ['convert', ...c.args, ...extra];
    return c.throughPipe
      ? spawnSync('bash', ['-c', 'set -o pipefail; "$@" | cat', 'bash', LAUNCHER, ...args], { cwd: folder, env: plainEnv(), encoding: 'utf8' })
      : runLauncher(args, { cwd: folder });
  }
  for (const c of outputs) {
    test(c.name, (t) => {
      const folder = freshFolder();
      if (!c.setup(folder)) {
        t.skip('this system cannot make it');
        return;
      }
      const reader = c.reader?.(folder);
      const result = runOutputCase(c, folder);
      assert.equal(result.status, c.status, result.stderr);
      assert.equal(result.stderr, c.stderr ?? '');
      if (c.status === 0) assert.ok(result.stdout.endsWith(lines(DONE, TIP)), result.stdout);
      // Only the file named as input may change, and only in place.
      if (c.args.includes('-o')) assert.equal(read(folder, 'Home.tsx'), fixture('Home.tsx'));
      assert.ok(!readdirSync(folder).some((entry) => entry.includes('.vandrel-')), 'no temporary file left');
      c.check(folder, { stdout: result.stdout, read: reader?.() });
    });
  }

  /** Every entry below `folder` as it stands: links by where they lead, files by their text, others by kind. */
  function snapshot(folder: string, prefix = ''): Record<string, string> {
    const entries: Record<string, string> = {};
    for (const name of readdirSync(path.join(folder, prefix))) {
      const relative = path.join(prefix, name);
      const entry = lstatSync(path.join(folder, relative));
      if (entry.isSymbolicLink()) entries[relative] = `link ${readlinkSync(path.join(folder, relative))}`;
      else if (entry.isDirectory()) Object.assign(entries, { [relative]: 'folder' }, snapshot(folder, relative));
      else entries[relative] = entry.isFile() ? read(folder, relative) : entry.isFIFO() ? 'fifo' : entry.isCharacterDevice() ? 'device' : 'other';
    }
    return entries;
  }

  test('a dry run over each of those writes nothing, and ends as the real run would', () => {
    for (const c of outputs) {
      const folder = freshFolder();
      if (!c.setup(folder)) continue;
      const before = snapshot(folder);
      const result = runOutputCase(c, folder, ['--dry-run']);
      assert.equal(result.status, c.status, `${c.name}: ${result.stderr}`);
      assert.equal(result.stderr, c.stderr ?? '', c.name);
      assert.deepEqual(snapshot(folder), before, c.name);
    }
  });

  test('CRLF line breaks count as a change and come back as line feeds', () => {
    const folder = freshFolder();
    writeFileSync(path.join(folder, 'Price.tsx'), fixture('Price.tsx').replace(/\n/g, '\r\n'));
    const result = runLauncher(['convert', 'Price.tsx', '-t', 'router,client'], { cwd: folder });
    assert.equal(result.status, 0);
    assert.match(result.stdout, /Changes made by:\n {3}• React Router to Next\.js Router \(enhanced\)\n💾/);
    assert.equal(read(folder, 'Price.tsx'), fixture('Price.tsx'));
  });
});
