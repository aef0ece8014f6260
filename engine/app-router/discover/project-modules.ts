import fs from 'node:fs';
import path from 'node:path';
import type { ASTNode as AstNode } from 'jscodeshift';
import type { AnyNode } from './visit.js';
import { bareParse } from '../../transforms/lib/bare-parse.js';
import { parserKindOf } from '../../transforms/lib/file-extension.js';

/** A module path prefix and the project folder it stands for: `@pages` -> `src/pages`. */
export interface ModuleAlias {
  find: string;
  /** Relative to the project, posix, no trailing slash. */
  replacement: string;
  /** `@/*`-style: only `find/...` matches, never `find` alone. */
  wildcard: boolean;
}

/** How a module binds one top-level name: imported, or declared by one of its statements. */
export type ModuleBinding =
  | { kind: 'import'; specifier: string; imported: string; typeOnly: boolean }
  | { kind: 'local'; statement: AnyNode; declaration: AnyNode };

/** One source file of the project, parsed once, with its top-level names. */
export interface SourceModule {
  /** Relative to the project, posix. */
  file: string;
  text: string;
  program: AstNode & { body: AstNode[] };
  bindings: Map<string, ModuleBinding>;
  /** Exported name -> local name, or a re-export from another module. */
  exports: Map<string, { local: string } | { specifier: string; imported: string }>;
  /** `export * from '...'` specifiers. */
  starExports: string[];
}

const EXTENSIONS = ['.tsx', '.ts', '.jsx', '.js'];

/** Reads, parses and resolves the project's own modules, each file once. */
export class ProjectModules {
  private readonly cache = new Map<string, SourceModule | null>();

  /**
   * `baseUrl` (relative to the project) lets `components/Header` name `src/components/Header`, as
   * tsconfig's baseUrl does, where such a file exists.
   */
  constructor(
    readonly root: string,
    private readonly aliases: readonly ModuleAlias[],
    private readonly baseUrl?: string,
  ) {}

  /** The project file an import names, or undefined for a package or a file that is not there. */
  resolve(fromFile: string, specifier: string): string | undefined {
    const base = this.modulePath(fromFile, specifier);
    if (base === undefined) return undefined;
    return this.candidates(base).find((candidate) => this.isFile(candidate));
  }

  /** Where an import points inside the project, without its extension: `./x` from src/a.tsx is `src/x`. */
  modulePath(fromFile: string, specifier: string): string | undefined {
    if (specifier.startsWith('./') || specifier.startsWith('../') || specifier === '.' || specifier === '..') {
      return path.posix.normalize(path.posix.join(path.posix.dirname(fromFile), specifier));
    }
    for (const alias of this.aliases) {
      if (specifier === alias.find && !alias.wildcard) return alias.replacement;
      if (specifier.startsWith(`${alias.find}/`)) {
        return path.posix.normalize(path.posix.join(alias.replacement, specifier.slice(alias.find.length + 1)));
      }
    }
    if (specifier.startsWith('/src/')) return specifier.slice(1);
    if (this.baseUrl !== undefined) {
      const underBase = path.posix.normalize(path.posix.join(this.baseUrl, specifier));
      if (this.candidates(underBase).some((candidate) => this.isFile(candidate))) return underBase;
    }
    return undefined;
  }

  private candidates(base: string): string[] {
    return [base, ...EXTENSIONS.map((ext) => base + ext), ...EXTENSIONS.map((ext) => `${base}/index${ext}`)];
  }

  load(file: string): SourceModule | undefined {
    if (!this.cache.has(file)) this.cache.set(file, this.read(file) ?? null);
    return this.cache.get(file) ?? undefined;
  }

  /** Lets a parsed module go (a reader that keeps what it needs of it); a later `load` parses it again. */
  forget(file: string): void {
    this.cache.delete(file);
  }

  private isFile(relative: string): boolean {
    if (relative.startsWith('..') || path.posix.isAbsolute(relative)) return false;
    try {
      return fs.statSync(path.join(this.root, relative)).isFile();
    } catch {
      return false;
    }
  }

  private read(file: string): SourceModule | undefined {
    if (!/\.[jt]sx?$/.test(file)) return undefined;
    // Line endings do not change what a module declares; CRLF would only shift the parser's offsets.
    const text = fs.readFileSync(path.join(this.root, file), 'utf8').replace(/\r\n?/g, '\n');
    let program: SourceModule['program'];
    try {
      program = (bareParse(parserKindOf(file), text) as AstNode & { program: SourceModule['program'] }).program;
    } catch (error) {
      throw new Error(`${file}: ${(error as Error).message}`);
    }
    const module: SourceModule = { file, text, program, bindings: new Map(), exports: new Map(), starExports: [] };
    for (const statement of program.body) readStatement(module, statement);
    return module;
  }
}

function readStatement(module: SourceModule, statement: AnyNode): void {
  const node = statement as AnyNode;
  switch (node.type) {
    case 'ImportDeclaration': {
      const specifier = String(node.source.value);
      for (const item of node.specifiers ?? []) {
        const typeOnly = node.importKind === 'type' || item.importKind === 'type';
        const imported =
          item.type === 'ImportDefaultSpecifier' ? 'default' : item.type === 'ImportNamespaceSpecifier' ? '*' : nameOf(item.imported);
        module.bindings.set(item.local.name, { kind: 'import', specifier, imported, typeOnly });
      }
      return;
    }
    case 'ExportNamedDeclaration':
      if (node.declaration) {
        for (const name of declaredNames(node.declaration)) {
          module.bindings.set(name.name, { kind: 'local', statement: node, declaration: name.node });
          module.exports.set(name.name, { local: name.name });
        }
      }
      for (const item of node.specifiers ?? []) {
        const exported = nameOf(item.exported);
        if (node.source) module.exports.set(exported, { specifier: String(node.source.value), imported: item.local ? nameOf(item.local) : 'default' });
        else module.exports.set(exported, { local: nameOf(item.local) });
      }
      return;
    case 'ExportDefaultDeclaration': {
      const declaration = node.declaration;
      if (declaration.type === 'Identifier') module.exports.set('default', { local: declaration.name });
      else if (declaration.id?.name) {
        module.bindings.set(declaration.id.name, { kind: 'local', statement: node, declaration });
        module.exports.set('default', { local: declaration.id.name });
      } else {
        // An anonymous default export is reached under a name no code can write.
        module.bindings.set('*default*', { kind: 'local', statement: node, declaration });
        module.exports.set('default', { local: '*default*' });
      }
      return;
    }
    case 'ExportAllDeclaration':
      if (!node.exported) module.starExports.push(String(node.source.value));
      return;
    default:
      for (const name of declaredNames(node)) module.bindings.set(name.name, { kind: 'local', statement: node, declaration: name.node });
  }
}

/** The names a top-level declaration binds, each with the node that declares it. */
function declaredNames(node: AnyNode): Array<{ name: string; node: AnyNode }> {
  switch (node.type) {
    case 'VariableDeclaration':
      return node.declarations
        .filter((declarator: any) => declarator.id.type === 'Identifier')
        .map((declarator: any) => ({ name: declarator.id.name, node: declarator }));
    case 'FunctionDeclaration':
    case 'ClassDeclaration':
    case 'TSEnumDeclaration':
    case 'TSTypeAliasDeclaration':
    case 'TSInterfaceDeclaration':
      return node.id?.name ? [{ name: node.id.name, node }] : [];
    default:
      return [];
  }
}

function nameOf(node: { type: string; name?: string; value?: string }): string {
  return node.type === 'Identifier' ? String(node.name) : String(node.value);
}
