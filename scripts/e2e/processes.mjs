// Child processes of the end-to-end run: tools run to their end, servers started and stopped, ports.
import { spawn } from 'node:child_process';
import fs from 'node:fs/promises';
import net from 'node:net';
import { firstErrorLine } from './tool-output.mjs';

const SERVER_READY_MS = 60_000;

// Every child runs in its own process group so a timeout or an interrupt can end it with all its children.
const liveGroups = new Set();
for (const signal of ['SIGINT', 'SIGTERM']) {
  process.on(signal, () => {
    for (const pid of liveGroups) killGroup(pid, 'SIGKILL');
    process.exit(130);
  });
}

function killGroup(pid, signal) {
  try {
    process.kill(-pid, signal);
  } catch {
    // already gone
  }
}

/**
 * Starts a command in its own process group (so a stop reaches its children too), with colour and
 * telemetry off, collecting standard output and error together.
 */
function spawnInGroup(command, args, { cwd, env = {} }) {
  const child = spawn(command, args, {
    cwd,
    env: { ...process.env, NO_COLOR: '1', NEXT_TELEMETRY_DISABLED: '1', ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
    detached: true,
  });
  liveGroups.add(child.pid);
  const collected = { text: '' };
  child.stdout.on('data', (chunk) => (collected.text += chunk));
  child.stderr.on('data', (chunk) => (collected.text += chunk));
  return { child, collected };
}

/** Runs a command to its end (or its timeout); resolves with the exit code and the combined output. */
export function run(command, args, { cwd, env = {}, timeoutMs, logFile }) {
  return new Promise((resolve) => {
    const { child, collected } = spawnInGroup(command, args, { cwd, env });
    let timedOut = false;
    const timer = setTimeout(() => {
      timedOut = true;
      killGroup(child.pid, 'SIGKILL');
    }, timeoutMs);
    const finish = async (code) => {
      clearTimeout(timer);
      liveGroups.delete(child.pid);
      if (timedOut) collected.text += `\n[e2e] timed out after ${timeoutMs / 1000}s\n`;
      if (logFile) await fs.writeFile(logFile, `$ ${command} ${args.join(' ')}\n${collected.text}`);
      resolve({ code: timedOut ? 'timeout' : code, output: collected.text });
    };
    child.on('error', (error) => {
      collected.text += String(error);
      finish(-1);
    });
    child.on('close', finish);
  });
}

/**
 * Starts a long-running server on a free port of 127.0.0.1 (`args(port)` gives its arguments); returns
 * its url and port, its output so far, and a stop function that never hangs.
 */
export async function startServer(command, args, { cwd, env, logFile }) {
  const port = await freePort();
  const { child, collected } = spawnInGroup(command, args(port), { cwd, env });
  const exited = new Promise((resolve) => child.on('close', resolve));
  const stop = async () => {
    killGroup(child.pid, 'SIGTERM');
    const stopped = await Promise.race([exited.then(() => true), sleep(5000).then(() => false)]);
    if (!stopped) killGroup(child.pid, 'SIGKILL');
    liveGroups.delete(child.pid);
    await fs.writeFile(logFile, collected.text);
  };
  return { child, port, url: `http://127.0.0.1:${port}`, stop, output: () => collected.text };
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

/** Waits until the server accepts connections (next dev answers a page only once it has compiled it). */
export async function waitForServer(server, name) {
  const deadline = Date.now() + SERVER_READY_MS;
  while (Date.now() < deadline) {
    if (server.child.exitCode !== null) throw new Error(`${name} exited: ${firstErrorLine(server.output())}`);
    if (await accepts(server.port)) return;
    await sleep(300);
  }
  throw new Error(`${name} did not answer within ${SERVER_READY_MS / 1000}s`);
}

function accepts(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}
