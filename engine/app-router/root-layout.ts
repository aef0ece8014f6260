import type { DocumentHead, HeadIcon, HeadLink } from './document-head.js';
import { singleQuoted } from './lib/single-quoted.js';
import { singleQuotedJsx, type RootLayoutParts } from './templates.js';

// The values Next.js's types accept for these fields; anything else would fail the type check.
const OPEN_GRAPH_TYPES = new Set([
  'website', 'article', 'book', 'profile', 'music.song', 'music.album', 'music.playlist', 'music.radio_station',
  'video.movie', 'video.episode', 'video.tv_show', 'video.other',
]);
const TWITTER_CARDS = new Set(['summary', 'summary_large_image', 'app', 'player']);
const COLOR_SCHEMES = new Set(['normal', 'light', 'dark', 'light dark', 'dark light', 'only light']);
const VIEWPORT_FITS = new Set(['auto', 'cover', 'contain']);
const INTERACTIVE_WIDGETS = new Set(['resizes-visual', 'resizes-content', 'overlays-content']);

// index.html meta name -> Open Graph / Twitter field of Next.js metadata.
const OPEN_GRAPH_FIELDS: Record<string, string> = {
  title: 'title', description: 'description', url: 'url', site_name: 'siteName', locale: 'locale', type: 'type', image: 'images',
};
const TWITTER_FIELDS: Record<string, string> = {
  card: 'card', site: 'site', creator: 'creator', title: 'title', description: 'description', image: 'images',
};

// HTML attribute -> React prop, for the link attributes the root layout keeps.
const LINK_PROPS: Record<string, string> = {
  rel: 'rel', href: 'href', type: 'type', media: 'media', as: 'as', sizes: 'sizes', title: 'title',
  integrity: 'integrity', crossorigin: 'crossOrigin', referrerpolicy: 'referrerPolicy', hreflang: 'hrefLang',
};

// Next.js writes this viewport itself; repeating it would say nothing.
const DEFAULT_VIEWPORT = 'width=device-width,initial-scale=1';

/** The root layout's parts from index.html's head; without one, only the title and the providers. */
export function rootLayoutParts(head: DocumentHead | undefined, withProviders: boolean, appName?: string): RootLayoutParts {
  const parts: RootLayoutParts = { withProviders, appName, metadata: [], viewport: [], headLinks: [], scripts: [] };
  if (!head) return parts;
  return {
    ...parts,
    lang: head.lang,
    metadata: metadataLines(head),
    viewport: viewportLines(head),
    headLinks: head.links.map(linkElement).filter((link): link is string => link !== undefined),
    scripts: head.scripts.map(
      ({ src, deferred }) => `<Script src=${singleQuotedJsx(src)} strategy="${deferred ? 'afterInteractive' : 'beforeInteractive'}" />`,
    ),
  };
}

function metadataLines(head: DocumentHead): string[] {
  const lines: string[] = [];
  const field = (name: string, value: string | undefined) => {
    if (value !== undefined) lines.push(`  ${name}: ${singleQuoted(value)},`);
  };
  field('description', head.description);
  field('keywords', head.keywords);
  field('applicationName', head.applicationName);
  if (head.author !== undefined) lines.push(`  authors: [{ name: ${singleQuoted(head.author)} }],`);
  field('robots', head.robots);
  if (head.icons.length || head.appleIcons.length) {
    lines.push(`  icons: {`);
    if (head.icons.length) lines.push(`    icon: [${head.icons.map(iconText).join(', ')}],`);
    if (head.appleIcons.length) lines.push(`    apple: [${head.appleIcons.map(iconText).join(', ')}],`);
    lines.push(`  },`);
  }
  field('manifest', head.manifest);
  if (head.canonical !== undefined) lines.push(`  alternates: { canonical: ${singleQuoted(head.canonical)} },`);
  lines.push(...objectLines('openGraph', head.openGraph, OPEN_GRAPH_FIELDS, (name, value) => name !== 'type' || OPEN_GRAPH_TYPES.has(value)));
  lines.push(...objectLines('twitter', head.twitter, TWITTER_FIELDS, (name, value) => name !== 'card' || TWITTER_CARDS.has(value)));
  return lines;
}

/** An Open Graph or Twitter object: known fields only, images gathered into one list. */
function objectLines(
  name: string,
  entries: ReadonlyArray<[string, string]>,
  fields: Record<string, string>,
  valid: (field: string, value: string) => boolean,
): string[] {
  const values = new Map<string, string[]>();
  for (const [key, value] of entries) {
    const target = fields[key];
    if (target === undefined || !valid(target, value)) continue;
    if (target !== 'images' && values.has(target)) continue;
    values.set(target, [...(values.get(target) ?? []), value]);
  }
  if (values.size === 0) return [];
  const body = [...values].map(([field, list]) =>
    field === 'images' ? `    images: [${list.map(singleQuoted).join(', ')}],` : `    ${field}: ${singleQuoted(list[0])},`,
  );
  return [`  ${name}: {`, ...body, `  },`];
}

function iconText(icon: HeadIcon): string {
  const fields = [`url: ${singleQuoted(icon.url)}`];
  if (icon.type) fields.push(`type: ${singleQuoted(icon.type)}`);
  if (icon.sizes) fields.push(`sizes: ${singleQuoted(icon.sizes)}`);
  return `{ ${fields.join(', ')} }`;
}

function viewportLines(head: DocumentHead): string[] {
  const lines: string[] = [];
  const settings = head.viewport ?? [];
  const written = settings.map(([name, value]) => `${name}=${value.replace(/\.0+$/, '')}`).join(',');
  if (settings.length && written !== DEFAULT_VIEWPORT) {
    for (const [name, value] of settings) {
      const line = viewportSetting(name, value);
      if (line) lines.push(`  ${line},`);
    }
  }
  if (head.themeColors.length === 1 && !head.themeColors[0].media) lines.push(`  themeColor: ${singleQuoted(head.themeColors[0].color)},`);
  else if (head.themeColors.length) {
    const colors = head.themeColors.map(({ color, media }) =>
      media ? `{ media: ${singleQuoted(media)}, color: ${singleQuoted(color)} }` : `{ color: ${singleQuoted(color)} }`,
    );
    lines.push(`  themeColor: [${colors.join(', ')}],`);
  }
  if (head.colorScheme && COLOR_SCHEMES.has(head.colorScheme)) lines.push(`  colorScheme: ${singleQuoted(head.colorScheme)},`);
  return lines;
}

function viewportSetting(name: string, value: string): string | undefined {
  const number = Number(value);
  switch (name) {
    case 'width':
    case 'height':
      return Number.isFinite(number) && value !== '' ? `${name}: ${number}` : `${name}: ${singleQuoted(value)}`;
    case 'initial-scale':
    case 'minimum-scale':
    case 'maximum-scale':
      return Number.isFinite(number) && value !== '' ? `${camel(name)}: ${number}` : undefined;
    case 'user-scalable':
      return `userScalable: ${!/^(no|0)$/i.test(value)}`;
    case 'viewport-fit':
      return VIEWPORT_FITS.has(value) ? `viewportFit: ${singleQuoted(value)}` : undefined;
    case 'interactive-widget':
      return INTERACTIVE_WIDGETS.has(value) ? `interactiveWidget: ${singleQuoted(value)}` : undefined;
    default:
      return undefined;
  }
}

function camel(name: string): string {
  return name.replace(/-(\w)/g, (_, letter: string) => letter.toUpperCase());
}

/** A kept `<link>` as JSX, with React's names for its attributes; none without an href. */
function linkElement(link: HeadLink): string | undefined {
  const props = link.attributes
    .filter(([name]) => Object.hasOwn(LINK_PROPS, name))
    .map(([name, value]) => `${LINK_PROPS[name]}=${singleQuotedJsx(value)}`);
  return props.length ? `<link ${props.join(' ')} />` : undefined;
}
