import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { globSync } from 'glob';
import jscodeshift, { type ASTPath } from 'jscodeshift';
import type { Type } from 'ast-types/lib/types';
import { findAll, findEach, firstFound } from '../lib/find-all.js';

const ROOT = path.join(import.meta.dirname, '..', '..', '..');
const j = jscodeshift.withParser('tsx');

// The example apps' sources: imports, hooks, JSX, nested functions.
const SOURCES = globSync('examples/*/src/**/*.tsx', { cwd: ROOT }).sort();

// Pairs of types that the codemods search together, and one a subtype's search also takes (JSXIdentifier is an Identifier).
const PAIRS: Array<[Type<any>, Type<any>]> = [
  [j.VariableDeclarator, j.Identifier],
  [j.Identifier, j.ImportDeclaration],
  [j.JSXElement, j.CallExpression],
];

const nodesOf = (paths: ASTPath<any>[]) => paths.map((p) => p.node);

describe('cached searches', () => {
  test("find what the toolkit's own find finds, in its order", () => {
    for (const source of SOURCES) {
      const root = j(readFileSync(path.join(ROOT, source), 'utf8'));
      for (const [first, second] of PAIRS) {
        const [both1, both2] = findEach(root, [{ type: first }, { type: second }]);
        assert.deepEqual(nodesOf(both1.paths()), nodesOf(root.find(first).paths()), `${source}: ${first}`);
        assert.deepEqual(nodesOf(both2.paths()), nodesOf(root.find(second).paths()), `${source}: ${second}`);
        assert.deepEqual(nodesOf(findAll(root, first).paths()), nodesOf(root.find(first).paths()), `${source}: ${first}`);
      }
      // One type searched twice, each search with its own filter.
      const named = (name: string) => (node: { name?: string }) => node.name === name;
      const [props, states] = findEach(root, [
        { type: j.Identifier, filter: named('props') },
        { type: j.Identifier, filter: named('useState') },
      ]);
      assert.deepEqual(nodesOf(props.paths()), nodesOf(root.find(j.Identifier, { name: 'props' }).paths()), source);
      assert.deepEqual(nodesOf(states.paths()), nodesOf(root.find(j.Identifier, { name: 'useState' }).paths()), source);
      const isHook = (p: ASTPath) => /^use[A-Z]/.test(String((p.node as { name?: unknown }).name));
      assert.equal(firstFound(root, j.Identifier, isHook)?.node, root.find(j.Identifier).filter(isHook).paths()[0]?.node, source);
      assert.equal(
        firstFound(root, j.ImportDeclaration, undefined, { source: { value: 'react' } })?.node,
        root.find(j.ImportDeclaration, { source: { value: 'react' } }).paths()[0]?.node,
        source,
      );
    }
  });

  test('leave the tree as the toolkit\'s walk leaves it, and hand out the paths it makes', () => {
    // The toolkit's visitor sets each missing field to its default, which the printer then reads.
    const fieldsOf = (node: unknown): string[] => {
      const seen: string[] = [];
      const walk = (value: any) => {
        if (Array.isArray(value)) value.forEach(walk);
        else if (value && typeof value === 'object' && typeof value.type === 'string') {
          seen.push(`${value.type}: ${Object.keys(value).filter((key) => key !== 'original').sort().join(' ')}`);
          for (const key of Object.keys(value)) if (key !== 'loc' && key !== 'original' && key !== 'tokens') walk(value[key]);
        }
      };
      walk(node);
      return seen;
    };
    for (const source of SOURCES) {
      const text = readFileSync(path.join(ROOT, source), 'utf8');
      const ours = j(text);
      const toolkits = j(text);
      const found = findAll(ours, j.Identifier).paths();
      toolkits.find(j.Identifier);
      assert.deepEqual(fieldsOf(ours.get().node), fieldsOf(toolkits.get().node), source);
      // The same root's own search then gives the very paths this one handed out.
      assert.deepEqual(ours.find(j.Identifier).paths(), found, source);
      assert.ok(found.every((p, i) => p === ours.find(j.Identifier).paths()[i]), source);
    }
  });

  test('refuse two types of which one takes the other, where two searches would find a node twice', () => {
    const root = j('const a = <b />;');
    assert.throws(() => findEach(root, [{ type: j.Identifier }, { type: j.JSXIdentifier }]), /overlap/);
    assert.throws(() => findEach(root, [{ type: j.JSXIdentifier }, { type: j.Identifier }]), /overlap/);
  });
});
