import assert from 'node:assert/strict';
import { mkdir, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import type { DocumentHead } from '../../app-router/index.js';
import { planHeadAssets } from '../enhanced/head-assets.js';
import { runLauncher } from '../../../test/support/engine.js';
import { treeDigest } from '../../../test/support/tree.js';
import { copyFixture } from './project-helpers.js';

const roots: string[] = [];
after(() => Promise.all(roots.map((root) => rm(root, { recursive: true, force: true }))));

const head = (icons: string[], manifest?: string): DocumentHead => ({
  themeColors: [],
  openGraph: [],
  twitter: [],
  icons: icons.map((url) => ({ url, type: 'image/svg+xml' })),
  appleIcons: [],
  links: [],
  scripts: [],
  inlineScriptLines: [],
  ...(manifest === undefined ? {} : { manifest }),
});

describe('icons index.html names', () => {
  const publicFiles = new Set(['/favicon.ico', '/assets/logo.svg']);
  const projectFiles = new Set(['src/assets/logo.svg', 'src/brand/mark.png', 'icon.png']);
  const lookup = { inPublic: (file: string) => publicFiles.has(file), inProject: (file: string) => projectFiles.has(file) };
  const cases: Array<{ name: string; icons: string[]; kept: string[]; copies: Array<[string, string]> }> = [
    { name: 'one in public/ stays', icons: ['/favicon.ico'], kept: ['/favicon.ico'], copies: [] },
    { name: "another site's or a relative one stays", icons: ['https://cdn.example/i.png', 'favicon.ico'], kept: ['https://cdn.example/i.png', 'favicon.ico'], copies: [] },
    { name: 'one found nowhere goes', icons: ['/missing.png'], kept: [], copies: [] },
    { name: 'a source file goes to public/ by its path below src', icons: ['/src/brand/mark.png?v=2'], kept: ['/brand/mark.png'], copies: [['src/brand/mark.png', 'public/brand/mark.png']] },
    { name: "a path public/ already holds takes a free name", icons: ['/src/assets/logo.svg'], kept: ['/assets/logo-2.svg'], copies: [['src/assets/logo.svg', 'public/assets/logo-2.svg']] },
    { name: 'a file at the root of the project keeps its path', icons: ['/icon.png'], kept: ['/icon.png'], copies: [['icon.png', 'public/icon.png']] },
    { name: 'one file named twice is copied once', icons: ['/src/brand/mark.png', '/src/brand/mark.png#dark'], kept: ['/brand/mark.png', '/brand/mark.png'], copies: [['src/brand/mark.png', 'public/brand/mark.png']] },
    { name: 'no path climbs out of the project', icons: ['/../outside.png'], kept: [], copies: [] },
  ];
  for (const c of cases) {
    test(c.name, () => {
      const planned = planHeadAssets(head(c.icons), lookup);
      assert.deepEqual(planned.head.icons.map((icon) => icon.url), c.kept);
      assert.deepEqual(planned.copies.map(({ from, to }) => [from, to]), c.copies);
    });
  }

  test('a manifest public/ does not hold goes; one it holds stays', () => {
    assert.equal(planHeadAssets(head([], '/site.webmanifest'), lookup).head.manifest, undefined);
    assert.equal(planHeadAssets(head([], '/favicon.ico'), lookup).head.manifest, '/favicon.ico');
  });

  test('a migration copies the icon into public/ and the root layout names it there; the source stays as it was', async () => {
    const { root, project } = await copyFixture('routes', 'app');
    roots.push(root);
    const html = await readFile(path.join(project, 'index.html'), 'utf8');
    await writeFile(path.join(project, 'index.html'), html.replace('</title>', '</title>\n    <link rel="icon" type="image/svg+xml" href="/src/assets/logo.svg" />'));
    await mkdir(path.join(project, 'src/assets'), { recursive: true });
    const logo = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>';
    await writeFile(path.join(project, 'src/assets/logo.svg'), logo);
    const before = await treeDigest(project);
    const result = runLauncher(['migrate', 'app', 'next', '-y'], { cwd: root });
    assert.equal(result.status, 0, result.stderr);
    assert.match(result.stdout, /📦 Copied src\/assets\/logo\.svg to public\/assets\/logo\.svg/);
    const target = path.join(root, 'next');
    assert.equal(await readFile(path.join(target, 'public/assets/logo.svg'), 'utf8'), logo);
    assert.match(await readFile(path.join(target, 'src/app/layout.tsx'), 'utf8'), /icon: \[\{ url: '\/assets\/logo\.svg', type: 'image\/svg\+xml' \}\]/);
    assert.deepEqual(await treeDigest(project), before);
  });
});
