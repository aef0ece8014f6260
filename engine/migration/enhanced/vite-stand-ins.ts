import path from 'node:path';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { parserKindOf } from '../../transforms/lib/file-extension.js';
import { ICON_MODULE, moduleSpecifiers } from '../lib/module-specifiers.js';
import {
  envDeclarationModule,
  iconModule,
  pwaRegisterModule,
  pwaRegisterReactModule,
  PWA_INFO_MODULE,
  publicUrlModule,
  rawTextModule,
  unknownVirtualModule,
  type EnvDeclaration,
} from './texts.js';

type AnyNode = any;

/** One source of the project: its path relative to the project, with forward slashes, and its text. */
export interface SourceText {
  file: string;
  text: string;
}

const ENV_READ = /\bimport\.meta\??\.env\??\.(VITE_\w+)/g;
const NEXT_PREFIX = 'NEXT_PUBLIC_';

/** The `VITE_` variables a text reads from `import.meta.env` with a plain member access (the ones the codemod renames). */
export function envReads(text: string): string[] {
  return [...text.matchAll(ENV_READ)].map((match) => match[1]);
}

// Types a process.env declaration can take as the app wrote them: nothing that names another type.
const PLAIN_TYPES = new Set(['TSStringKeyword', 'TSNumberKeyword', 'TSBooleanKeyword', 'TSUndefinedKeyword', 'TSNullKeyword', 'TSAnyKeyword', 'TSUnknownKeyword', 'TSLiteralType']);

function isPlainType(node: AnyNode): boolean {
  if (node?.type === 'TSUnionType') return node.types.every(isPlainType);
  if (node?.type === 'TSParenthesizedType') return isPlainType(node.typeAnnotation);
  return PLAIN_TYPES.has(node?.type) && (node.type !== 'TSLiteralType' || node.literal?.type !== 'TemplateLiteral');
}

/** The members the text's `ImportMetaEnv` interfaces declare, by name: each member's type text and whether it is optional. */
export function importMetaEnvTypes(text: string, file: string): Map<string, { type: string; optional: boolean }> {
  const types = new Map<string, { type: string; optional: boolean }>();
  if (!text.includes('ImportMetaEnv')) return types;
  let program: AnyNode;
  try {
    program = (bareParse(parserKindOf(file), text) as AnyNode).program;
  } catch {
    // A declaration file the parser rejects declares nothing here; the variables are typed string.
    return types;
  }
  const visit = (statements: AnyNode[]) => {
    for (const statement of statements) {
      const node = statement.type === 'ExportNamedDeclaration' ? statement.declaration : statement;
      // `declare global { ... }` in a module file.
      if (node?.type === 'TSModuleDeclaration' && node.body?.type === 'TSModuleBlock') visit(node.body.body);
      if (node?.type !== 'TSInterfaceDeclaration' || node.id.name !== 'ImportMetaEnv') continue;
      for (const member of node.body.body) {
        const key = member.key?.type === 'Identifier' ? member.key.name : member.key?.value;
        const annotation = member.typeAnnotation?.typeAnnotation;
        if (member.type !== 'TSPropertySignature' || member.computed || typeof key !== 'string' || !annotation) continue;
        const type = isPlainType(annotation) ? text.slice(annotation.start, annotation.end) : 'string';
        types.set(key, { type, optional: member.optional === true });
      }
    }
  };
  visit(program.body);
  return types;
}

/** The `process.env` declarations for what the sources read, or none when they read nothing. */
export function planEnvDeclaration(sources: readonly SourceText[]): EnvDeclaration[] {
  const read = new Set<string>();
  const declared = new Map<string, { type: string; optional: boolean }>();
  for (const { file, text } of sources) {
    for (const name of envReads(text)) read.add(name);
    for (const [name, type] of importMetaEnvTypes(text, file)) declared.set(name, type);
  }
  return [...read].sort().map((name) => ({
    name: NEXT_PREFIX + name.slice('VITE_'.length),
    ...(declared.get(name) ?? { type: 'string', optional: false }),
  }));
}

/** A file the step writes, and the module specifiers it rewrites to point at its stand-ins. */
export interface StandInPlan {
  /** Files to write, relative to the project. */
  writes: Array<{ file: string; text: string; specifier: string }>;
  /** Files to copy into public/, relative to the project. */
  copies: Array<{ from: string; to: string }>;
  /** Per importing file (relative to the source project): old specifier → new specifier. */
  rewrites: Map<string, Map<string, string>>;
  envFile?: string;
  envText?: string;
  envCount: number;
}

/** What a file's imports of one module name: its default, and its named imports by exported name. */
function importedNames(text: string, specifier: string): { names: string[]; hasDefault: boolean } {
  const names = new Set<string>();
  let hasDefault = false;
  const quoted = specifier.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const clauses = new RegExp(`\\bimport\\s+((?:(?!\\bimport\\b)[^;])*?)\\s*from\\s*['"]${quoted}['"]`, 'g');
  for (const [, clause] of text.matchAll(clauses)) {
    const braces = clause.indexOf('{');
    const head = (braces === -1 ? clause : clause.slice(0, braces)).replace(/^type\s+/, '').replace(/,\s*$/, '').trim();
    if (head !== '' && !head.startsWith('*')) hasDefault = true;
    if (braces === -1) continue;
    for (const entry of clause.slice(braces + 1, clause.lastIndexOf('}')).split(',')) {
      const name = entry.trim().replace(/^type\s+/, '').split(/\s+as\s+/)[0];
      if (/^[A-Za-z_$][\w$]*$/.test(name) && name !== 'default') names.add(name);
      if (name === 'default') hasDefault = true;
    }
  }
  return { names: [...names].sort(), hasDefault };
}

/** The first of `name`, `name-2`, `name-3`... that `taken` does not hold. */
function freeName(taken: (candidate: string) => boolean, make: (suffix: string) => string): string {
  for (let attempt = 1; ; attempt++) {
    const candidate = make(attempt === 1 ? '' : `-${attempt}`);
    if (!taken(candidate)) return candidate;
  }
}

const withoutExtension = (file: string) => file.replace(/\.(?:d\.)?[cm]?[jt]sx?$/, '');

/** `./x` from `from`'s folder to `to`, without its extension: how one module imports another. */
function relativeSpecifier(from: string, to: string): string {
  const relative = path.posix.relative(path.posix.dirname(from), withoutExtension(to));
  return relative.startsWith('.') ? relative : `./${relative}`;
}

export interface StandInInputs {
  /** Every file of the source project, relative to it. */
  files: readonly string[];
  /** The sources under src, as read. */
  sources: readonly SourceText[];
  /** Where each file of the source lands in the target (moved pages); others stay. */
  targetOf: (file: string) => string;
  /** Reads a file of the source project (for `?raw`). */
  readText: (file: string) => string | undefined;
}

const SERVICE_WORKERS = ['public/sw.js', 'public/service-worker.js', 'public/serviceWorker.js'];
const KNOWN_VIRTUAL_MODULES: Record<string, (serviceWorker: string | undefined) => string> = {
  'virtual:pwa-register': pwaRegisterModule,
  'virtual:pwa-register/react': pwaRegisterReactModule,
  'virtual:pwa-info': () => PWA_INFO_MODULE,
};

/**
 * What stands in for the Vite-only imports of the sources: one module per virtual module (in a folder
 * of its own below src, imported through `@/`), one beside each file read with `?raw` (its text) or
 * `?url` (its address, the file copied into public/), and the declaration of `process.env`. Paths
 * the project already has are never taken. A `?raw` or `?url` import of a file that is not in the
 * project, or named through an alias, is left as it is (the checklist lists it).
 */
export function planStandIns({ files, sources, targetOf, readText }: StandInInputs): StandInPlan {
  const taken = new Set(files.flatMap((file) => [file, withoutExtension(file)]));
  const isTaken = (file: string) => taken.has(file) || taken.has(withoutExtension(file));
  const claim = (file: string) => {
    taken.add(file);
    taken.add(withoutExtension(file));
    return file;
  };
  const plan: StandInPlan = { writes: [], copies: [], rewrites: new Map(), envCount: 0 };
  const rewrite = (file: string, from: string, to: string) => {
    const map = plan.rewrites.get(file) ?? new Map<string, string>();
    map.set(from, to);
    plan.rewrites.set(file, map);
  };

  const env = planEnvDeclaration(sources);
  if (env.length > 0) {
    // A .d.ts beside a module of the same name would be taken for that module's declarations.
    plan.envFile = claim(isTaken('src/env.d.ts') ? freeName(isTaken, (suffix) => `src/process-env${suffix}.d.ts`) : 'src/env.d.ts');
    plan.envText = envDeclarationModule(env);
    plan.envCount = env.length;
  }

  const serviceWorker = SERVICE_WORKERS.find((file) => files.includes(file))?.slice('public'.length);
  const folder = freeName((candidate) => files.some((file) => file.startsWith(`${candidate}/`)) || isTaken(candidate), (suffix) => `src/vite-stand-ins${suffix}`);
  const virtualModules = new Map<string, string>();
  const standIns = new Map<string, string>();

  for (const { file, text } of sources) {
    for (const { specifier } of moduleSpecifiers(text)) {
      if (specifier.startsWith('virtual:')) {
        let standIn = virtualModules.get(specifier);
        if (standIn === undefined) {
          const name = specifier.slice('virtual:'.length).replace(/[^\w-]+/g, '-').replace(/^-+|-+$/g, '') || 'module';
          standIn = claim(freeName(isTaken, (suffix) => `${folder}/${name}${suffix}.ts`));
          virtualModules.set(specifier, standIn);
          const known = KNOWN_VIRTUAL_MODULES[specifier];
          const names = importedNames(sources.map((source) => source.text).join('\n'), specifier);
          const moduleText = known ? known(serviceWorker) : unknownVirtualModule(specifier, names.names, names.hasDefault);
          plan.writes.push({ file: standIn, text: moduleText, specifier });
        }
        rewrite(file, specifier, `@/${withoutExtension(standIn).slice('src/'.length)}`);
        continue;
      }
      if (ICON_MODULE.test(specifier)) {
        let standIn = virtualModules.get(specifier);
        if (standIn === undefined) {
          const name = specifier.slice('~'.length).replace(/[^\w-]+/g, '-');
          standIn = claim(freeName(isTaken, (suffix) => `${folder}/${name}${suffix}.tsx`));
          virtualModules.set(specifier, standIn);
          plan.writes.push({ file: standIn, text: iconModule(specifier), specifier });
        }
        rewrite(file, specifier, `@/${withoutExtension(standIn).slice('src/'.length)}`);
        continue;
      }
      // The query follows the last "?": the name before it may hold one.
      const query = /^(\.{1,2}\/.+)\?(raw|url)$/s.exec(specifier);
      if (!query) continue;
      const [, relative, kind] = query;
      const asset = path.posix.normalize(path.posix.join(path.posix.dirname(file), relative));
      if (!files.includes(asset)) continue;
      const key = `${asset}?${kind}`;
      let standIn = standIns.get(key);
      if (standIn === undefined) {
        let moduleText: string;
        if (kind === 'raw') {
          const content = readText(asset);
          if (content === undefined) continue;
          moduleText = rawTextModule(asset, content);
        } else {
          // Below src the address keeps the file's path from there; elsewhere, from the project.
          const inPublic = asset.startsWith('src/') ? asset.slice('src'.length) : `/${asset}`;
          const copy = freeName((candidate) => isTaken(`public${candidate}`), (suffix) => inPublic.replace(/(\.[^./]*)?$/, `${suffix}$1`));
          claim(`public${copy}`);
          plan.copies.push({ from: asset, to: `public${copy}` });
          // An address names the copy with every character a URL reads otherwise (`?`, `#`, `%`, a space) encoded.
          moduleText = publicUrlModule(asset, `public${copy}`, copy.split('/').map(encodeURIComponent).join('/'));
        }
        const target = targetOf(asset);
        standIn = claim(freeName(isTaken, (suffix) => `${target}.${kind}${suffix}.ts`));
        standIns.set(key, standIn);
        plan.writes.push({ file: standIn, text: moduleText, specifier: `${relative}?${kind}` });
      }
      rewrite(file, specifier, relativeSpecifier(targetOf(file), standIn));
    }
  }
  return plan;
}
