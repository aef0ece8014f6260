import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { DryRunLogger } from '../dry-run-logger.js';
import { captureOutput } from '../../../test/support/console-capture.js';

/** The summary's opening lines with the four counts: create, modify, delete, move. */
function summaryHead(create: number, modify: number, deletions: number, move: number): string[] {
  return [
    '',
    '📋 Dry Run Summary:',
    '',
    'File Operations:',
    `➕ Files to create: ${create}`,
    `🔄 Files to modify: ${modify}`,
    `🗑️  Files to delete: ${deletions}`,
    `📦 Files to move: ${move}`,
  ];
}

const NO_CHANGES = ['', '⚠️  No changes would be made to your project.'];
const CLOSING_HINT = ['', '💡 To proceed with these changes, run the command without --dry-run', ''];
const EMPTY_SUMMARY = [...summaryHead(0, 0, 0, 0), ...NO_CHANGES, ...CLOSING_HINT].join('\n');

describe('DryRunLogger', () => {
  test('prints one line per file operation, the details in parentheses or a trailing blank', () => {
    const logger = new DryRunLogger();
    const { stdoutText: printed } = captureOutput(() => {
      logger.logCreate('a/b.tsx');
      logger.logCreate('a/b.tsx', 'note');
      logger.logModify('tsconfig.json', 'why');
      logger.logDelete('vite.config.ts');
      logger.logMove('x', 'y');
      logger.logMove('p', 'q', 'moved');
      logger.logDependencyChange('next', 'dependency', 'add');
      logger.logTransformation('src/a.tsx', 'router');
      logger.logRoute('/about');
    });
    assert.equal(
      printed,
      [
        '➕ Would create: a/b.tsx ',
        '➕ Would create: a/b.tsx (note)',
        '🔄 Would modify: tsconfig.json (why)',
        '🗑️  Would delete: vite.config.ts ',
        '📦 Would move: x → y ',
        '📦 Would move: p → q (moved)',
        '',
      ].join('\n'),
    );
    assert.deepEqual(logger.actions.create, [
      { path: 'a/b.tsx', details: '' },
      { path: 'a/b.tsx', details: 'note' },
    ]);
    assert.deepEqual(logger.actions.move[0], { from: 'x', to: 'y', details: '' });
  });

  const summaries: Array<{ name: string; record: (logger: DryRunLogger) => void; expected: string }> = [
    { name: 'nothing recorded', record: () => {}, expected: EMPTY_SUMMARY },
    {
      name: 'dependencies and transformations only still count as no change',
      record: (logger) => {
        logger.logDependencyChange('next', 'dependency', 'add');
        logger.logDependencyChange('vite', 'devDependency', 'remove');
        logger.logDependencyChange('react-router', 'dependency', 'Add');
        logger.logDependencyChange('left', 'dependency');
        logger.logTransformation('src/a.tsx', 'router code migration');
      },
      expected: [
        ...summaryHead(0, 0, 0, 0),
        '',
        'Dependencies:',
        'To be added:',
        '  + next (dependency)',
        'To be removed:',
        '  - vite (devDependency)',
        '  - react-router (dependency)',
        '  - left (dependency)',
        '',
        'Code Transformations:',
        '🔄 src/a.tsx: router code migration',
        ...NO_CHANGES,
        ...CLOSING_HINT,
      ].join('\n'),
    },
    {
      name: 'file operations are counted, repeats included, and routes listed',
      record: (logger) => {
        logger.logCreate('a');
        logger.logCreate('a');
        logger.logModify('b');
        logger.logDelete('c');
        logger.logMove('d', 'e');
        logger.logRoute('/shop');
      },
      expected: [...summaryHead(2, 1, 1, 1), '', 'Routes to be created:', '📄 /shop', ...CLOSING_HINT].join('\n'),
    },
  ];

  for (const c of summaries) {
    test(`summary: ${c.name}`, () => {
      const logger = new DryRunLogger();
      const { stdoutText: printed } = captureOutput(() => {
        c.record(logger);
        logger.printSummary();
      });
      assert.equal(printed.replace(/^(➕|🔄|🗑️ |📦) Would .*\n/gmu, ''), c.expected);
    });
  }

  test('the label and the details are coloured, the path is not', () => {
    const logger = new DryRunLogger();
    const { stdoutText: printed } = captureOutput(() => logger.logCreate('plain/path', 'note'), { colour: true });
    assert.equal(printed, '\u001b[32m➕ Would create:\u001b[39m plain/path \u001b[90m(note)\u001b[39m\n');
  });
});
