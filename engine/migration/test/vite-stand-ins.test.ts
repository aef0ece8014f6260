import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { runMigration } from '../../../test/support/migration.js';
import { readTree, treeDigest, writeTree } from '../../../test/support/tree.js';
import { parseExpression } from '@babel/parser';
import { singleQuoted } from '../../app-router/lib/single-quoted.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { iconModule, publicUrlModule, rawTextModule, unknownVirtualModule } from '../enhanced/texts.js';
import { planEnvDeclaration } from '../enhanced/vite-stand-ins.js';
import { rewriteSpecifiers } from '../lib/module-specifiers.js';
import { copyFixture, recordedCreates } from './project-helpers.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

async function basicWith(extra: Record<string, string>) {
  const { root, project } = await copyFixture('basic');
  roots.push(root);
  await writeTree(project, extra);
  return { root, project, before: await treeDigest(project) };
}

describe('process.env declarations', () => {
  const cases: Array<{ name: string; sources: Record<string, string>; expected: string[] }> = [
    {
      name: 'typed as ImportMetaEnv declared them, optional kept, unread ones left out',
      sources: {
        'src/vite-env.d.ts':
          "interface ImportMetaEnv {\n  readonly VITE_API: string;\n  readonly VITE_MODE?: 'a' | 'b';\n  readonly VITE_UNUSED: string;\n}\n",
        'src/config.ts': "export const api: string = import.meta.env.VITE_API;\nexport const mode = import.meta.env?.VITE_MODE ?? 'a';\n",
      },
      expected: ['NEXT_PUBLIC_API: string', "NEXT_PUBLIC_MODE?: 'a' | 'b'"],
    },
    {
      name: 'string when undeclared or typed with a name of the app (inside declare global too)',
      sources: {
        'src/env-types.ts': 'import type { Region } from "./region";\ndeclare global {\n  interface ImportMetaEnv { VITE_REGION: Region }\n}\nexport {};\n',
        'src/a.tsx': 'const r = import.meta.env.VITE_REGION;\nconst k = import.meta.env.VITE_KEY;\nconst m = import.meta.env.MODE;\n',
      },
      expected: ['NEXT_PUBLIC_KEY: string', 'NEXT_PUBLIC_REGION: string'],
    },
  ];
  for (const { name, sources, expected } of cases) {
    test(name, () => {
      const declared = planEnvDeclaration(Object.entries(sources).map(([file, text]) => ({ file, text })));
      assert.deepEqual(declared.map((entry) => `${entry.name}${entry.optional ? '?' : ''}: ${entry.type}`), expected);
    });
  }
});

test('a specifier rewrite changes only the specifier, CRLF and quotes kept', () => {
  const text = "import { registerSW } from 'virtual:pwa-register';\r\nimport notes from \"./notes.md?raw\";\r\nconst x = 'virtual:pwa-register';\r\n";
  const rewritten = rewriteSpecifiers(text, new Map([['virtual:pwa-register', '@/vite-stand-ins/pwa-register'], ['./notes.md?raw', './notes.md.raw']]));
  assert.equal(
    rewritten,
    "import { registerSW } from '@/vite-stand-ins/pwa-register';\r\nimport notes from \"./notes.md.raw\";\r\nconst x = 'virtual:pwa-register';\r\n",
  );
});

/** Names a disk allows that would end a literal, a comment or a script, or run as code, if spliced in. */
const HOSTILE_NAMES = [
  'logo${console.log(`RAN`)||``}.svg',
  'back`quote.svg',
  "it's \"quoted\".svg",
  'end*/console.log(1)/*.svg',
  '</script><script>alert(1)</script>.svg',
  'line\nconsole.log(1)//.svg',
  'return\rconsole.log(1)//.svg',
  'sep\u2028console.log(1)//.svg',
  'para\u2029console.log(1)//.svg',
  'back\\slash.svg',
];

/** Runs a stand-in's text (types erased by hand: these hold none) and gives its default export; any other effect throws. */
function runStandIn(text: string, env: Record<string, string> = {}): unknown {
  const body = text.replace(/^export default /m, 'return ');
  return new Function('process', 'console', 'alert', body)({ env }, new Proxy({}, { get: () => () => assert.fail('it ran code') }), () => assert.fail('it ran code'));
}

const statementTypes = (text: string): string[] => (bareParse('tsx', text) as unknown as { program: { body: Array<{ type: string }> } }).program.body.map((node) => node.type);

describe('names from the app in generated code', () => {
  for (const name of HOSTILE_NAMES) {
    test(`${JSON.stringify(name)} comes through as itself`, () => {
      const literal = singleQuoted(name);
      assert.equal(parseExpression(literal).type, 'StringLiteral');
      assert.equal((parseExpression(literal) as { value: string }).value, name);
      // Named in a comment of either kind, it leaves the code after the comment alone.
      for (const comment of [`// ${literal}\nexport const after = 1;`, `/* ${literal} */ export const after = 1;`]) {
        assert.deepEqual(statementTypes(comment), ['ExportNamedDeclaration'], comment);
      }
      assert.doesNotMatch(literal, /<\/script/i);
      assert.equal(runStandIn(rawTextModule(`src/${name}`, name)), name);
      const url = `/${encodeURIComponent(name)}`;
      assert.equal(runStandIn(publicUrlModule(`src/${name}`, `public/${name}`, url), { NEXT_PUBLIC_BASE_PATH: '/base' }), `/base${url}`);
      for (const text of [unknownVirtualModule(`virtual:${name}`, ['value'], true), iconModule(`~icons/set/${name}`)]) {
        assert.ok(statementTypes(text).length > 0);
        assert.doesNotMatch(text.split('\n')[0], /[\r\u2028\u2029]/);
      }
    });
  }
});

const VITE_ONLY = {
  'src/vite-env.d.ts': '/// <reference types="vite/client" />\ninterface ImportMetaEnv {\n  readonly VITE_API_URL: string;\n}\n',
  // Taken: the declaration must not shadow or be shadowed by it.
  'src/env.ts': 'export const here = true;\n',
  'src/config.ts': 'export const apiUrl: string = import.meta.env.VITE_API_URL;\n',
  'src/components/Offline.tsx': [
    "import { registerSW } from 'virtual:pwa-register';",
    "import { useRegisterSW } from 'virtual:pwa-register/react';",
    "import { icons } from 'virtual:icon-set';",
    "import terms from '../content/terms.md?raw';",
    "import manual from '../content/manual.pdf?url';",
    "import WifiOff from '~icons/mdi/wifi-off';",
    'registerSW({ immediate: true });',
    'export const Offline = () => { useRegisterSW(); return <a href={manual} title={terms}><WifiOff />{String(icons)}</a>; };',
    '',
  ].join('\r\n'),
  'src/content/terms.md': 'Be kind.\n',
  'src/content/manual.pdf': '%PDF-1.4\n',
  'public/sw.js': "self.addEventListener('install', () => self.skipWaiting());\n",
};

describe('migrate: what stands in for Vite', () => {
  test('a real run writes the declaration and the stand-ins, rewrites the imports and still lists them', async () => {
    const { root, project, before } = await basicWith(VITE_ONLY);
    const result = await runMigration(root, 'shop', 'out', { yes: true });
    assert.equal(result.status, 0, result.stderr);
    const out = readTree(path.join(root, 'out'));
    assert.ok(!('src/env.d.ts' in out), 'src/env.d.ts would shadow src/env.ts');
    assert.match(out['src/process-env.d.ts'], /interface ProcessEnv \{\n {4}NEXT_PUBLIC_API_URL: string;\n/);
    assert.match(out['src/vite-stand-ins/pwa-register.ts'], /SERVICE_WORKER: string \| undefined = "\/sw\.js";/);
    assert.match(out['src/vite-stand-ins/pwa-register-react.ts'], /export function useRegisterSW\(/);
    assert.match(out['src/vite-stand-ins/icon-set.ts'], /export const icons: any = undefined;/);
    assert.match(out['src/vite-stand-ins/icons-mdi-wifi-off.tsx'], /export default function Icon\(props: SVGProps<SVGSVGElement>\)/);
    assert.equal(out['src/content/terms.md.raw.ts'].split('\n')[1], "export default 'Be kind.\\n';");
    assert.equal(out['public/content/manual.pdf'], '%PDF-1.4\n');
    assert.match(out['src/content/manual.pdf.url.ts'], /\+ '\/content\/manual\.pdf';/);
    const offline = out['src/components/Offline.tsx'];
    for (const specifier of ['@/vite-stand-ins/pwa-register', '@/vite-stand-ins/pwa-register-react', '@/vite-stand-ins/icon-set', '../content/terms.md.raw', '../content/manual.pdf.url', '@/vite-stand-ins/icons-mdi-wifi-off']) {
      assert.ok(offline.includes(`from '${specifier}';\r\n`), specifier);
    }
    assert.ok(!offline.includes('virtual:') && !offline.includes('?raw') && !offline.includes('?url'));
    const checklist = out['MIGRATION_CHECKLIST.md'];
    for (const line of [1, 2, 3, 4, 5, 6]) assert.ok(checklist.includes(`\`src/components/Offline.tsx:${line}\``), `line ${line}`);
    assert.deepEqual(await treeDigest(project), before);
  });

  test('a dry run records every stand-in and the rewritten import, and writes nothing', async () => {
    const { root, project, before } = await basicWith(VITE_ONLY);
    const result = await runMigration(root, 'shop', 'out', { dryRun: true });
    assert.equal(result.status, 0, result.stderr);
    const creates = recordedCreates(result.stdout);
    for (const file of ['src/process-env.d.ts', 'src/vite-stand-ins/pwa-register.ts', 'src/content/terms.md.raw.ts', 'public/content/manual.pdf']) {
      assert.ok(creates.includes(`out/${file}`), file);
    }
    assert.match(result.stdout, /out\/src\/components\/Offline\.tsx.*\n?.*imports @\/vite-stand-ins\/pwa-register/);
    assert.ok(!existsSync(path.join(root, 'out')));
    assert.deepEqual(await treeDigest(project), before);
  });
});

/** Every text of the basic fixture's sources with CRLF line endings and an empty first line. */
async function crlfTexts(project: string, files: string[]): Promise<Record<string, string>> {
  const texts: Record<string, string> = {};
  for (const file of files) texts[file] = `\r\n${(await readFile(path.join(project, file), 'utf8')).replace(/\n/g, '\r\n')}`;
  return texts;
}

describe('migrate: CRLF line endings', () => {
  const SOURCES = ['src/App.tsx', 'src/main.tsx', 'src/pages/Home.tsx', 'src/pages/About.tsx', 'src/components/Home.tsx', 'src/contexts/ThemeContext.tsx'];

  test('a project whose sources have CRLF endings and an empty first line migrates as with LF', async () => {
    const lf = await basicWith(VITE_ONLY);
    const crlfProject = await copyFixture('basic');
    roots.push(crlfProject.root);
    await writeTree(crlfProject.project, { ...VITE_ONLY, ...(await crlfTexts(crlfProject.project, SOURCES)) });
    const lfText = Object.fromEntries(await Promise.all(SOURCES.map(async (file) => [file, `\n${await readFile(path.join(lf.project, file), 'utf8')}`])));
    await writeTree(lf.project, lfText);
    const before = await treeDigest(crlfProject.project);
    for (const { root } of [lf, crlfProject]) assert.equal((await runMigration(root, 'shop', 'out', { yes: true })).status, 0);
    const normalised = (root: string) => Object.fromEntries(Object.entries(readTree(path.join(root, 'out'))).map(([file, text]) => [file, text.replace(/\r\n/g, '\n')]));
    assert.deepEqual(normalised(crlfProject.root), normalised(lf.root));
    assert.deepEqual(await treeDigest(crlfProject.project), before);
  });

  test('a module of the route reading that does not parse is named in the failure', async () => {
    const { root, project, before } = await basicWith({ 'src/main.tsx': "\r\nimport App from './App';\r\nexport const broken = <div>;\r\n" });
    const result = await runMigration(root, 'shop', 'out', { yes: true });
    assert.equal(result.status, 1);
    assert.match(result.failure ?? '', /^.*shop\/src\/main\.tsx: .*\(3:\d+\)/);
    assert.deepEqual(await treeDigest(project), before);
  });
});
