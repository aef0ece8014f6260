import { migrateHandler, type MigrateCommandOptions } from '../../engine/cli/migrate-handler.js';
import { withFailureReport } from '../../engine/cli/report-failure.js';
import { MIGRATION_FAILED } from '../../engine/cli/texts.js';
import { captureOutputAsync } from './console-capture.js';

/** What a migration run in this process printed and how it ended. */
export interface MigrationRun {
  /** Standard output, every newline kept, colour off. */
  stdout: string;
  /** Standard error, every newline kept, without the closing failure: that is `failure`. */
  stderr: string;
  /** The exit status the command ends with. */
  status: number;
  /** What the closing "❌ Migration failed: " line says (and any line after it), when the run failed. */
  failure?: string;
}

export interface MigrationRunOptions extends MigrateCommandOptions {
  /** Variables set for the length of the run (a stand-in npm's search path, say). */
  env?: NodeJS.ProcessEnv;
}

// The command line prints a failure as this line (the lines after it belong to it) and ends with its
// status: tests read both from MigrationRun, so how a failure reaches the command is known only here.
const FAILURE_LINE = /^❌ Migration failed: /m;

/**
 * Runs `vandrel migrate <source> <target>` in this process, from `cwd`, as the command line would
 * call it: the paths are taken relative to `cwd` and named in the output as given. Tests in one file
 * run one after another, so the working folder and the variables can be lent to the run.
 */
export async function runMigration(
  cwd: string,
  source: string,
  target: string,
  { env = {}, ...options }: MigrationRunOptions = {},
): Promise<MigrationRun> {
  const savedCwd = process.cwd();
  const savedEnv = Object.fromEntries(Object.keys(env).map((name) => [name, process.env[name]]));
  process.chdir(cwd);
  Object.assign(process.env, env);
  try {
    const { result: status, stdoutText, stderrText } = await captureOutputAsync(() =>
      withFailureReport(MIGRATION_FAILED, () => migrateHandler(source, target, options)),
    );
    const at = stderrText.search(FAILURE_LINE);
    if (at < 0) return { stdout: stdoutText, stderr: stderrText, status };
    const failure = stderrText.slice(at).replace(FAILURE_LINE, '').replace(/\n$/, '');
    return { stdout: stdoutText, stderr: stderrText.slice(0, at), status, failure };
  } finally {
    process.chdir(savedCwd);
    for (const [name, value] of Object.entries(savedEnv)) {
      if (value === undefined) delete process.env[name];
      else process.env[name] = value;
    }
  }
}
