import assert from 'node:assert/strict';
import { cp, mkdtemp } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

export const FIXTURES = path.join(import.meta.dirname, 'fixtures');

/** A fresh temporary folder holding a copy of a fixture project under `name`. */
export async function copyFixture(fixture: string, name = 'shop'): Promise<{ root: string; project: string }> {
  return copyProject(path.join(FIXTURES, fixture), name);
}

/** A fresh temporary folder holding a copy of the project folder `from` under `name`. */
export async function copyProject(from: string, name: string): Promise<{ root: string; project: string }> {
  const root = await mkdtemp(path.join(os.tmpdir(), 'vandrel-migrate-'));
  const project = path.join(root, name);
  await cp(from, project, { recursive: true });
  return { root, project };
}

/** Asserts that each expected line occurs in `output`, in this order (other lines may come between). */
export function assertLinesInOrder(output: string, expected: string[]): void {
  const lines = output.split('\n');
  let at = 0;
  for (const line of expected) {
    const found = lines.indexOf(line, at);
    assert.ok(found >= 0, `missing or out of order: ${JSON.stringify(line)}\n--- output ---\n${output}`);
    at = found + 1;
  }
}

/** The paths of the recorder's "Would create" lines, in printed order. */
export function recordedCreates(stdout: string): string[] {
  return [...stdout.matchAll(/^➕ Would create: (.*) $/gmu)].map((match) => match[1]);
}
