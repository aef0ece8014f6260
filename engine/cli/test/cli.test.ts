import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { LAUNCHER, plainEnv, runLauncher } from '../../../test/support/engine.js';

const PROGRAM_HELP = `Usage: vandrel [options] [command]

Convert React projects to Next.js with intelligent transformations

Options:
  -V, --version                        output the version number
  -h, --help                           display help for command

Commands:
  info                                 Show build and author information
  migrate [options] <source> [target]
  convert [options] [file]             Convert a single file
  help [command]                       display help for command
`;

const MIGRATE_HELP = `Usage: vandrel migrate [options] <source> [target]

Arguments:
  source                    Source project folder to transform
  target                    Target project folder (default: "next-app")

Options:
  -y, --yes                 Skip confirmation prompt
  -i, --install             Install dependencies after migration
  -d, --dry-run             Show what would be migrated without making any
                            changes
  -f, --force               Replace a target folder that is not empty (its old
                            content is removed)
  -e, --enhanced            Use enhanced migration with improved pattern
                            detection (default)
  --legacy                  Use legacy migration mode
  --next <major>            Next.js major to migrate to: 15 or 16 (default: 16)
  --package-manager <name>  Package manager that installs the migrated app: npm,
                            pnpm, yarn, bun (default: the app's own, from its
                            packageManager field or lock file)
  --client-only             Render every page, layout and the providers in the
                            browser only (no server rendering)
  -h, --help                display help for command
`;

const CONVERT_HELP = `Usage: vandrel convert [options] [file]

Convert a single file

Options:
  -o, --output <path>      Output file path (default: overwrite input file)
  -t, --transform <types>  Comma-separated list of transformations to apply
                           (default: all) (default: "all")
  -d, --dry-run            Show what would be converted without making changes
  --show-diff              Show before/after diff (only with --dry-run)
  --legacy                 Use legacy transformers instead of enhanced ones
  --list                   List available transformations and exit
  -h, --help               display help for command
`;

describe('help pages', () => {
  const cases: Array<{ args: string[]; stdout: string; stderr: string; status: number }> = [
    { args: [], stdout: '', stderr: PROGRAM_HELP, status: 1 },
    { args: ['-h'], stdout: PROGRAM_HELP, stderr: '', status: 0 },
    { args: ['help'], stdout: PROGRAM_HELP, stderr: '', status: 0 },
    { args: ['help', 'nosuch'], stdout: '', stderr: PROGRAM_HELP, status: 1 },
    { args: ['help', 'migrate'], stdout: MIGRATE_HELP, stderr: '', status: 0 },
    { args: ['migrate', '--help'], stdout: MIGRATE_HELP, stderr: '', status: 0 },
    { args: ['convert', '-h'], stdout: CONVERT_HELP, stderr: '', status: 0 },
    {
      args: ['info', '-h'],
      stdout: 'Usage: vandrel info [options]\n\nShow build and author information\n\nOptions:\n  -h, --help  display help for command\n',
      stderr: '',
      status: 0,
    },
  ];
  for (const { args, stdout, stderr, status } of cases) {
    test(`vandrel ${args.join(' ') || '(no arguments)'}`, () => {
      const result = runLauncher(args);
      assert.equal(result.stdout, stdout);
      assert.equal(result.stderr, stderr);
      assert.equal(result.status, status);
    });
  }
});

describe('command-line errors: one line on standard error, status 1', () => {
  const cases: Array<[string[], string]> = [
    [['migrat'], "error: unknown command 'migrat'\n(Did you mean migrate?)\n"],
    [['hefo'], "error: unknown command 'hefo'\n(Did you mean one of help, info?)\n"],
    [['deploy'], "error: unknown command 'deploy'\n"],
    [['convert', '--outpt', 'x.tsx'], "error: unknown option '--outpt'\n(Did you mean --output?)\n"],
    [['convert', '--lesp'], "error: unknown option '--lesp'\n(Did you mean one of --help, --list?)\n"],
    [['migrate', 'app', '-x'], "error: unknown option '-x'\n"],
    [['migrate', 'app', '--next', '14'], "error: option '--next <major>' argument '14' is invalid. Next.js 15 and 16 are supported.\n"],
    [['migrate', 'app', '--next', '16.1'], "error: option '--next <major>' argument '16.1' is invalid. Next.js 15 and 16 are supported.\n"],
    [['migrate', 'app', '--next'], "error: option '--next <major>' argument missing\n"],
    [['--yes', 'migrate', 'app'], "error: unknown option '--yes'\n"],
    [['convert', 'a.tsx', '-o'], "error: option '-o, --output <path>' argument missing\n"],
    [['convert', 'a.tsx', '--transform'], "error: option '-t, --transform <types>' argument missing\n"],
    [['migrate'], "error: missing required argument 'source'\n"],
    [['migrate', 'a', 'b', 'c'], "error: too many arguments for 'migrate'. Expected 2 arguments but got 3.\n"],
    [['convert', 'a', 'b'], "error: too many arguments for 'convert'. Expected 1 argument but got 2.\n"],
    [['info', 'extra'], "error: too many arguments for 'info'. Expected 0 arguments but got 1.\n"],
  ];
  for (const [args, stderr] of cases) {
    test(args.join(' '), () => {
      const result = runLauncher(args);
      assert.equal(result.stderr, stderr);
      assert.equal(result.stdout, '');
      assert.equal(result.status, 1);
    });
  }
});

const INFO_LINES = [
  '',
  '🚀 vandrel v0.0.78',
  '━'.repeat(50),
  '📝 Description: Migrate Vite + React Router apps to the Next.js App Router',
  '👨💻 Developer: The vandrel developers',
  '🏢 Company: Vandrel',
  '🌐 Homepage: https://vandrel.dev',
  '📄 License: ISC',
  '🔧 Node Version: >=20.0.0',
  '━'.repeat(50),
  '✨ Cross-platform React to Next.js migration tool',
  '',
  '',
];

describe('build information', () => {
  test('info prints its eleven lines', () => {
    const result = runLauncher(['info']);
    assert.deepEqual(result.stdout.split('\n'), INFO_LINES);
    assert.equal(result.stderr, '');
    assert.equal(result.status, 0);
  });

  test('-V prints the version', () => {
    const result = runLauncher(['-V']);
    assert.equal(result.stdout, '0.0.78\n');
    assert.equal(result.status, 0);
  });

  test('colour follows the terminal: forced on, off with NO_COLOR', () => {
    const coloured = runLauncher(['info'], { env: plainEnv({ FORCE_COLOR: '1' }) });
    assert.match(coloured.stdout, /\u001b\[36m🚀 vandrel v0\.0\.78\u001b\[39m/);
    assert.doesNotMatch(runLauncher(['info']).stdout, /\u001b\[/);
  });

  // Runs vandrel with standard output on a terminal; `shellTail` may redirect standard error.
  const onTerminal = (args: string, extra: NodeJS.ProcessEnv = {}, shellTail = '') => {
    const env: NodeJS.ProcessEnv = { ...plainEnv(), TERM: 'xterm-256color', ...extra };
    // Colour detection treats a CI run as colourless even on a terminal.
    delete env.CI;
    delete env.NO_COLOR;
    if (extra.NO_COLOR) env.NO_COLOR = extra.NO_COLOR;
    const command = `'${LAUNCHER}' ${args} ${shellTail}`;
    return spawnSync('script', ['-qec', command, '/dev/null'], { env, encoding: 'utf8' }).stdout;
  };

  test('on a terminal colour is on, and NO_COLOR turns it off', () => {
    assert.match(onTerminal('info'), /\u001b\[36m🚀 vandrel/);
    const plain = onTerminal('info', { NO_COLOR: '1' });
    assert.match(plain, /🚀 vandrel v0\.0\.78/);
    assert.doesNotMatch(plain, /\u001b\[3/);
  });

  test('standard error redirected to a file gets plain text while standard output stays coloured', () => {
    const work = mkdtempSync(path.join(tmpdir(), 'vandrel-colour-'));
    try {
      const errors = path.join(work, 'errors.txt');
      const output = onTerminal('convert missing.tsx', {}, `2>'${errors}'`);
      assert.match(output, /\u001b\[36m🔄 Next\.js File Converter/);
      assert.equal(readFileSync(errors, 'utf8'), '❌ File conversion failed: Input file does not exist: missing.tsx\n');
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
});

describe('the launcher in front of the engine', () => {
  test('-v and --version print the banner without starting the engine', () => {
    for (const flag of ['-v', '--version']) {
      const result = runLauncher([flag, 'ignored']);
      assert.equal(result.stdout, 'vandrel v0.0.78\nDeveloped by The vandrel developers\nCompany: Vandrel\n');
      assert.equal(result.status, 0);
    }
  });

  test('everything else reaches the engine unchanged', () => {
    assert.deepEqual(runLauncher(['info']).stdout.split('\n'), INFO_LINES);
    assert.equal(runLauncher(['-V']).stdout, '0.0.78\n');
    const unknown = runLauncher(['info', '-v']);
    assert.equal(unknown.stderr, "error: unknown option '-v'\n");
    assert.equal(unknown.status, 1);
  });
});

/** Runs vandrel with its standard output already closed by the reader. */
function runWithClosedReader(args: string[]): Promise<{ status: number | null; stderr: string }> {
  return new Promise((resolve, reject) => {
    const child = spawn(LAUNCHER, args, { env: plainEnv(), stdio: ['ignore', 'pipe', 'pipe'] });
    child.stdout.destroy();
    let stderr = '';
    child.stderr.on('data', (chunk) => (stderr += chunk));
    child.on('error', reject);
    child.on('close', (status) => resolve({ status, stderr }));
  });
}

describe('a reader that goes away', () => {
  for (const args of [['info'], ['-h'], ['help', 'convert']]) {
    test(`${args.join(' ')} ends quietly with status 0`, async () => {
      const { status, stderr } = await runWithClosedReader(args);
      assert.equal(stderr, '');
      assert.equal(status, 0);
    });
  }
});
