import { Parser } from 'htmlparser2';

/** A `<link>` kept as it was, its attributes in the order written. */
export interface HeadLink {
  attributes: Array<[string, string]>;
}

export interface HeadIcon {
  url: string;
  type?: string;
  sizes?: string;
}

export interface ThemeColor {
  color: string;
  media?: string;
}

/** An external script of index.html, for next/script. */
export interface HeadScript {
  src: string;
  /** Whether index.html let it wait (async or defer); a blocking one must run before the app. */
  deferred: boolean;
}

/** What index.html says about the document, read as data. */
export interface DocumentHead {
  lang?: string;
  title?: string;
  description?: string;
  keywords?: string;
  author?: string;
  robots?: string;
  applicationName?: string;
  /** The viewport meta split into its settings (`initial-scale` → ['initial-scale', '1']). */
  viewport?: Array<[string, string]>;
  colorScheme?: string;
  themeColors: ThemeColor[];
  /** `og:title` → ['title', …], in the order written. */
  openGraph: Array<[string, string]>;
  twitter: Array<[string, string]>;
  icons: HeadIcon[];
  appleIcons: HeadIcon[];
  manifest?: string;
  canonical?: string;
  /** Stylesheets, font preconnects and preloads: kept as `<link>` elements of the root layout. */
  links: HeadLink[];
  scripts: HeadScript[];
  /** Lines of index.html with an inline script, which nothing carries over. */
  inlineScriptLines: number[];
}

// Links the root layout keeps as elements: they load something the page needs, and metadata has no field for them.
const KEPT_LINK_RELS = new Set(['stylesheet', 'preconnect', 'preload', 'dns-prefetch', 'modulepreload']);
const ICON_RELS = new Set(['icon', 'shortcut icon', 'alternate icon', 'mask-icon']);

/**
 * Reads the document head of an app's index.html. The module script that starts the app (a local
 * `type="module"` source) is not an external script: the migration replaces it.
 */
export function readDocumentHead(html: string): DocumentHead {
  const head: DocumentHead = { themeColors: [], openGraph: [], twitter: [], icons: [], appleIcons: [], links: [], scripts: [], inlineScriptLines: [] };
  let inTitle = false;
  let title = '';
  let inlineScript: { line: number; text: string } | undefined;
  const lineAt = (offset: number) => html.slice(0, offset).split('\n').length;

  const parser = new Parser(
    {
      onopentag(name, attributes) {
        const attr = (key: string) => attributes[key]?.trim();
        if (name === 'html' && attr('lang')) head.lang = attr('lang');
        else if (name === 'title') {
          inTitle = true;
          title = '';
        } else if (name === 'meta') readMeta(head, attributes);
        else if (name === 'link') readLink(head, attributes);
        else if (name === 'script') {
          const src = attr('src');
          if (!src) inlineScript = { line: lineAt(parser.startIndex), text: '' };
          else if (!isAppEntry(src, attr('type'))) {
            head.scripts.push({ src, deferred: 'async' in attributes || 'defer' in attributes });
          }
        }
      },
      ontext(text) {
        if (inTitle) title += text;
        if (inlineScript) inlineScript.text += text;
      },
      onclosetag(name) {
        if (name === 'title' && inTitle) {
          inTitle = false;
          const text = title.replace(/\s+/g, ' ').trim();
          if (text && head.title === undefined) head.title = text;
        } else if (name === 'script' && inlineScript) {
          if (inlineScript.text.trim()) head.inlineScriptLines.push(inlineScript.line);
          inlineScript = undefined;
        }
      },
    },
    { decodeEntities: true, lowerCaseTags: true, lowerCaseAttributeNames: true },
  );
  parser.end(html);
  return head;
}

function isAppEntry(src: string, type: string | undefined): boolean {
  return type === 'module' && !/^(https?:)?\/\//.test(src);
}

function readMeta(head: DocumentHead, attributes: Record<string, string>): void {
  const key = (attributes.name ?? attributes.property ?? '').trim().toLowerCase();
  const content = attributes.content?.trim();
  if (!key || content === undefined || content === '') return;
  if (key.startsWith('og:')) head.openGraph.push([key.slice(3), content]);
  else if (key.startsWith('twitter:')) head.twitter.push([key.slice(8), content]);
  else if (key === 'theme-color') head.themeColors.push({ color: content, ...(attributes.media ? { media: attributes.media } : {}) });
  else if (key === 'viewport') head.viewport = content.split(',').map(splitSetting).filter((setting) => setting[0] !== '');
  else if (key === 'description') head.description ??= content;
  else if (key === 'keywords') head.keywords ??= content;
  else if (key === 'author') head.author ??= content;
  else if (key === 'robots') head.robots ??= content;
  else if (key === 'application-name') head.applicationName ??= content;
  else if (key === 'color-scheme') head.colorScheme ??= content;
}

function splitSetting(setting: string): [string, string] {
  const [name = '', value = ''] = setting.split('=');
  return [name.trim().toLowerCase(), value.trim()];
}

function readLink(head: DocumentHead, attributes: Record<string, string>): void {
  const rel = (attributes.rel ?? '').trim().toLowerCase().replace(/\s+/g, ' ');
  const href = attributes.href?.trim();
  if (!href) return;
  const icon: HeadIcon = { url: href, ...(attributes.type ? { type: attributes.type } : {}), ...(attributes.sizes ? { sizes: attributes.sizes } : {}) };
  if (ICON_RELS.has(rel)) head.icons.push(icon);
  else if (rel === 'apple-touch-icon' || rel === 'apple-touch-icon-precomposed') head.appleIcons.push(icon);
  else if (rel === 'manifest') head.manifest ??= href;
  else if (rel === 'canonical') head.canonical ??= href;
  else if (rel.split(' ').some((part) => KEPT_LINK_RELS.has(part))) head.links.push({ attributes: Object.entries(attributes) });
}
