import type { PACKAGE_METADATA } from '../kernel/metadata.js';

type PackageMetadata = typeof PACKAGE_METADATA;

// The command line's own words: what a failed command is called, and the `info` page.

export const MIGRATION_FAILED = 'Migration failed';
export const CONVERSION_FAILED = 'File conversion failed';

export const INFO_RULE = '━'.repeat(50);
export const infoHeading = (meta: PackageMetadata) => `\n🚀 ${meta.name} v${meta.version}`;
/** Each field of the `info` page: its label, then its value. */
export const infoFields = (meta: PackageMetadata): Array<[string, string]> => [
  ['📝 Description:', meta.description],
  ['👨💻 Developer:', meta.author.name],
  ['🏢 Company:', meta.author.company],
  ['🌐 Homepage:', meta.homepage],
  ['📄 License:', meta.license],
  ['🔧 Node Version:', meta.engines.node],
];
export const INFO_TAGLINE = '✨ Cross-platform React to Next.js migration tool';
