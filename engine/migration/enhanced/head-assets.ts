import path from 'node:path';
import type { DocumentHead } from '../../app-router/index.js';

/** A file of the project copied into public/, both relative to the project. */
export interface HeadAssetCopy {
  from: string;
  to: string;
}

/** Where a root-relative address of index.html leads in the project. */
export interface HeadAssetLookup {
  /** Whether public/ holds the file at this path (below public, with its leading "/"). */
  inPublic(publicPath: string): boolean;
  /** Whether the project holds a regular file at this path (relative to the project). */
  inProject(file: string): boolean;
}

type Icon = DocumentHead['icons'][number];

/** The file an address names, without its query and fragment; undefined for another site's or a relative one. */
function addressedPath(url: string): string | undefined {
  if (!url.startsWith('/') || url.startsWith('//')) return undefined;
  try {
    return decodeURI(url.split(/[?#]/)[0]!);
  } catch {
    return undefined;
  }
}

/**
 * The head as Next.js can serve it. An icon index.html names by a file of the project outside public/
 * (`/src/assets/logo.svg`, which Vite served in development and bundled into its build) is copied into
 * public/, its path kept from below src, and named there; an icon or a manifest found nowhere is left out,
 * as Vite served it as a broken link, while Next.js would also answer every page's request for it with a
 * 404 error.
 */
export function planHeadAssets(head: DocumentHead, lookup: HeadAssetLookup): { head: DocumentHead; copies: HeadAssetCopy[] } {
  const copies = new Map<string, HeadAssetCopy>();
  const claimed = new Set<string>();
  const served = (icon: Icon): Icon | undefined => {
    const file = addressedPath(icon.url);
    if (file === undefined || lookup.inPublic(file)) return icon;
    const inProject = path.posix.normalize(file.slice(1));
    if (inProject.startsWith('..') || !lookup.inProject(inProject)) return undefined;
    let copy = copies.get(inProject);
    if (copy === undefined) {
      const below = inProject.startsWith('src/') ? inProject.slice('src'.length) : `/${inProject}`;
      let publicPath = below;
      for (let n = 2; lookup.inPublic(publicPath) || claimed.has(publicPath); n++) publicPath = below.replace(/(\.[^./]*)?$/, `-${n}$1`);
      claimed.add(publicPath);
      copy = { from: inProject, to: `public${publicPath}` };
      copies.set(inProject, copy);
    }
    return { ...icon, url: copy.to.slice('public'.length) };
  };
  const present = (icons: readonly Icon[]) => icons.map(served).filter((icon) => icon !== undefined);
  const manifest = head.manifest === undefined ? undefined : addressedPath(head.manifest);
  return {
    head: {
      ...head,
      icons: present(head.icons),
      appleIcons: present(head.appleIcons),
      manifest: manifest !== undefined && !lookup.inPublic(manifest) ? undefined : head.manifest,
    },
    copies: [...copies.values()],
  };
}
