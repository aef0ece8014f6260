import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gunzipSync } from 'node:zlib';
// @ts-expect-error the bundle script is plain JavaScript
import { buildEngine } from '../../../scripts/build-engine.mjs';
import { plainEnv } from '../../../test/support/engine.js';

const FIXTURES = path.join(import.meta.dirname, 'fixtures');
const EVENT_ID = /^[0-9a-f]{32}$/;

interface FakeReportingServer {
  dsn: string;
  envelopes: string[];
  close(): Promise<void>;
}

/** A stand-in for the error-reporting service on the loopback address; it keeps every envelope it receives. */
async function startFakeReportingServer(): Promise<FakeReportingServer> {
  const envelopes: string[] = [];
  const server = http.createServer((request, response) => {
    const chunks: Buffer[] = [];
    request.on('data', (chunk: Buffer) => chunks.push(chunk));
    request.on('end', () => {
      const body = Buffer.concat(chunks);
      envelopes.push((request.headers['content-encoding'] === 'gzip' ? gunzipSync(body) : body).toString('utf8'));
      response.end('{}');
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    dsn: `http://testkey@127.0.0.1:${port}/1`,
    envelopes,
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}

/** The JSON items of the envelopes that carry an event. */
function events(envelopes: string[]): Array<Record<string, any>> {
  return envelopes
    .flatMap((envelope) => envelope.split('\n').filter(Boolean).map((line) => JSON.parse(line)))
    .filter((item) => item.exception);
}

// Asynchronous on purpose: the fake server answers from this same process.
function runBundle(
  bundle: string,
  args: string[] = [],
  cwd?: string,
): Promise<{ status: number | null; stdout: string; stderr: string }> {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [bundle, ...args], { cwd, env: plainEnv(), stdio: ['ignore', 'pipe', 'pipe'] });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (chunk) => (stdout += chunk));
    child.stderr.on('data', (chunk) => (stderr += chunk));
    child.on('error', reject);
    child.on('close', (status) => resolve({ status, stdout, stderr }));
  });
}

describe('crash reporting', () => {
  let work: string;
  let server: FakeReportingServer;
  const bundles = { capture: '', captureReporting: '', uncaught: '', uncaughtReporting: '', engineReporting: '' };

  before(async () => {
    work = mkdtempSync(path.join(tmpdir(), 'vandrel-crash-'));
    server = await startFakeReportingServer();
    const build = (name: string, entry: string, sentryDsn = '') =>
      buildEngine({ outfile: path.join(work, `${name}.cjs`), entryPoint: path.join(FIXTURES, entry), sentryDsn });
    await Promise.all([
      build('capture', 'capture-entry.ts'),
      build('capture-reporting', 'capture-entry.ts', server.dsn),
      build('uncaught', 'uncaught-entry.ts'),
      build('uncaught-reporting', 'uncaught-entry.ts', server.dsn),
      buildEngine({ outfile: path.join(work, 'engine-reporting.cjs'), sentryDsn: server.dsn }),
    ]);
    bundles.engineReporting = path.join(work, 'engine-reporting.cjs');
    bundles.capture = path.join(work, 'capture.cjs');
    bundles.captureReporting = path.join(work, 'capture-reporting.cjs');
    bundles.uncaught = path.join(work, 'uncaught.cjs');
    bundles.uncaughtReporting = path.join(work, 'uncaught-reporting.cjs');
  });

  after(async () => {
    await server.close();
    rmSync(work, { recursive: true, force: true });
  });

  test('without an address, captureException still returns an event id and nothing is sent', async () => {
    const result = await runBundle(bundles.capture);
    assert.match(result.stdout.trim(), EVENT_ID);
    assert.equal(result.status, 0);
  });

  test('with an address set at build time, a captured exception arrives with its extra and tags', async () => {
    server.envelopes.length = 0;
    const result = await runBundle(bundles.captureReporting);
    const eventId = result.stdout.trim();
    assert.match(eventId, EVENT_ID);
    assert.equal(result.status, 0);
    const [event] = events(server.envelopes);
    assert.equal(event.event_id, eventId);
    assert.equal(event.exception.values[0].value, 'capture test failure');
    assert.deepEqual(event.extra, { filePath: 'src/pages/Home.tsx', codeSnippet: 'import x...' });
    assert.equal(event.tags.converter, 'test-converter');
  });

  test('a codemod failure in the engine reaches the service with its file and converter', async () => {
    server.envelopes.length = 0;
    // A migration reports each file its codemods fail on (convert names a file that does not parse in one line instead).
    cpSync(path.join(import.meta.dirname, '../../migration/test/fixtures/basic'), path.join(work, 'shop'), { recursive: true });
    writeFileSync(path.join(work, 'shop/src/components/Broken.tsx'), "import { useNavigate } from 'react-router-dom';\nexport const Broken = () => <div>;\n");
    const result = await runBundle(bundles.engineReporting, ['migrate', 'shop', 'out', '-y'], work);
    assert.equal(result.status, 1);
    const eventId = /Error ID: ([0-9a-f]{32})/.exec(result.stderr)?.[1];
    const event = events(server.envelopes).find((candidate) => candidate.event_id === eventId);
    assert.ok(event, `no report with the id shown to the user:\n${result.stderr}`);
    assert.match(event.extra.filePath, /\/src\/components\/Broken\.tsx$/);
    assert.equal(event.extra.codeSnippet, "import { useNavigate } from 'react-router-dom';\nexport const Broken = () => <div>;\n...");
    assert.equal(event.tags.converter, 'router-enhanced');
  });

  for (const reporting of [false, true]) {
    const label = reporting ? 'with' : 'without';

    test(`an uncaught exception ${label} an address: pending work runs, one red line, status 1`, async () => {
      server.envelopes.length = 0;
      const result = await runBundle(reporting ? bundles.uncaughtReporting : bundles.uncaught, ['throw']);
      assert.equal(result.stdout, 'pending work ran\n');
      assert.equal(result.stderr, '❌ Unexpected error: thrown from a timer\n');
      assert.equal(result.status, 1);
      if (reporting) {
        // The client sends one report per error object: the fatal, not-handled one.
        const reported = events(server.envelopes).map((event) => [event.level, event.exception.values[0].mechanism.handled]);
        assert.deepEqual(reported, [['fatal', false]]);
      }
    });

    test(`an unhandled rejection ${label} an address: the warning, the stack, one red line, status 1`, async () => {
      const result = await runBundle(reporting ? bundles.uncaughtReporting : bundles.uncaught, ['reject']);
      const lines = result.stderr.split('\n');
      assert.equal(
        lines[0],
        'This error originated either by throwing inside of an async function without a catch block, or by rejecting a promise which was not handled with .catch(). The promise rejected with the reason:',
      );
      assert.equal(lines[1], 'Error: rejected and never handled');
      assert.match(lines[2], /^ {4}at /);
      assert.equal(lines.at(-2), '❌ Unexpected error: rejected and never handled');
      assert.equal(result.stdout, 'pending work ran\n');
      assert.equal(result.status, 1);
    });
  }
});
