import pkg from '../../package.json' with { type: 'json' };

/** Package metadata, fixed when the engine is bundled. */
export const PACKAGE_METADATA = {
  name: pkg.name,
  version: pkg.version,
  description: pkg.description,
  author: { name: pkg.author.name, company: pkg.author.company },
  homepage: pkg.homepage,
  license: pkg.license,
  engines: { node: pkg.engines.node },
} as const;
