import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { runCodemod, type TreeCodemod } from './lib/codemod-frame.js';
import { isScriptExtension } from './lib/file-extension.js';
import { IMAGE_IMPORT, mentionsImageImport } from './lib/image-modules.js';
import { SINGLE_QUOTE_LF } from './lib/print-options.js';
import { findAll } from './lib/find-all.js';
import { scopeDeclaring } from './lib/scope-declaring.js';

type AnyNode = any;

/**
 * Vite imports an image as its URL; Next.js as a `StaticImageData` object. Every read of an
 * imported image that uses it as a value (`src={logo}`, a template, an argument) reads its `src`
 * instead; `next/image`'s `<Image src={logo}>` takes the object and keeps it. An image imported from
 * the public folder (`'/logo.png'`) is no module in Next.js: its URL is that path, so the import
 * becomes the constant string. An image the module hands on by name (`export { logo }`, an assets
 * index) keeps that name for its URL, so the modules importing it read the URL they always did.
 */
export const staticImageImportsCodemod: TreeCodemod<ImageImport[]> = {
  kind: 'tree',
  name: 'static-image-imports',
  print: SINGLE_QUOTE_LF,
  accepts: (file) => isScriptExtension(file.extension),
  mustParse: () => false,
  mayApply: mentionsImageImport,
  printsUnchanged: false,
  find(j, root) {
    const images = findImageImports(j, root);
    return images.length > 0 ? images : undefined;
  },
  mutate: (j, root, images) => readImageSources(j, root, images),
  fail(error) {
    throw error;
  },
};

/** The codemod on one text. */
export function convertStaticImageImports(code: string, filePath: string): string {
  return runCodemod(staticImageImportsCodemod, code, filePath);
}

/** Rewrites the reads of the images; false when none needed it. */
function readImageSources(j: JSCodeshift, root: Collection, images: ImageImport[]): boolean {
  const nextImages = localNamesFrom(j, root, 'next/image');
  let changed = false;
  const urls: AnyNode[] = [];
  for (const { declaration, local, source } of images) {
    if (source.startsWith('/')) {
      declaration.replace(j.variableDeclaration('const', [j.variableDeclarator(j.identifier(local), j.stringLiteral(source))]));
      changed = true;
      continue;
    }
    if (isReExported(j, root, local)) {
      urls.push(keepUrlUnderName(j, root, declaration, local));
      changed = true;
      continue;
    }
    for (const reference of referencesOf(j, root, declaration, local)) {
      if (readsObject(reference, nextImages)) continue;
      const value = j.memberExpression(j.identifier(local), j.identifier('src'));
      const parent = reference.parent.node as AnyNode;
      if (parent.type === 'ObjectProperty' && parent.shorthand) {
        parent.shorthand = false;
        parent.value = value;
      } else {
        reference.replace(value);
      }
      changed = true;
    }
  }
  // After the last import, in the order of the imports, so the module's imports stay together.
  if (urls.length > 0) findAll(root, j.ImportDeclaration).paths().at(-1)!.insertAfter(...urls);
  return changed;
}

/** Whether the module hands the image on by name (`export { logo }`), where other modules read it as the URL Vite gave. */
function isReExported(j: JSCodeshift, root: Collection, local: string): boolean {
  return findAll(root, j.ExportSpecifier).filter(({ node }) => (node.local as AnyNode)?.name === local && !(node as AnyNode).exportKind?.includes('type')).size() > 0;
}

/**
 * `import logo from './logo.png'` becomes `import logoImage from './logo.png'` and `const logo =
 * logoImage.src`: the name stays the URL for this module and every module it hands it to.
 */
function keepUrlUnderName(j: JSCodeshift, root: Collection, declaration: ASTPath<AnyNode>, local: string): AnyNode {
  let renamed = `${local}Image`;
  for (let count = 2; scopeDeclaring(declaration, renamed) || findAll(root, j.Identifier, { name: renamed }).size() > 0; count += 1) renamed = `${local}Image${count}`;
  declaration.node.specifiers[0].local = j.identifier(renamed);
  return j.variableDeclaration('const', [j.variableDeclarator(j.identifier(local), j.memberExpression(j.identifier(renamed), j.identifier('src')))]);
}

interface ImageImport {
  declaration: ASTPath<AnyNode>;
  local: string;
  source: string;
}

// Default imports only: `?url`, `?react` and the like are other kinds of import and stay as they are.
function findImageImports(j: JSCodeshift, root: Collection): ImageImport[] {
  const images: ImageImport[] = [];
  findAll(root, j.ImportDeclaration).forEach((path) => {
    const source = String(path.node.source.value);
    const specifiers = path.node.specifiers ?? [];
    if (!IMAGE_IMPORT.test(source) || (path.node as AnyNode).importKind === 'type') return;
    if (specifiers.length !== 1 || specifiers[0].type !== 'ImportDefaultSpecifier') return;
    images.push({ declaration: path, local: String(specifiers[0].local?.name), source });
  });
  return images;
}

function localNamesFrom(j: JSCodeshift, root: Collection, source: string): string[] {
  return findAll(root, j.ImportDeclaration, { source: { value: source } })
    .nodes()
    .flatMap((declaration) => (declaration.specifiers ?? []).map((specifier) => String(specifier.local?.name)));
}

/** Reads of the imported name that resolve to the import, not to a local of the same name. */
function referencesOf(j: JSCodeshift, root: Collection, declaration: ASTPath, local: string): ASTPath<AnyNode>[] {
  const programScope = scopeDeclaring(declaration, local);
  return findAll(root, j.Identifier, { name: local })
    .filter((path) => path.node.type === 'Identifier' && isValueRead(path) && scopeDeclaring(path, local) === programScope)
    .paths();
}

function isValueRead(path: ASTPath<AnyNode>): boolean {
  const parent = path.parent?.node as AnyNode;
  if (!parent || String(parent.type).startsWith('TS') || String(parent.type).startsWith('Import')) return false;
  if ((parent.type === 'MemberExpression' || parent.type === 'OptionalMemberExpression') && path.name === 'property') return parent.computed;
  // A shorthand property holds the name twice: the key is a name, the value the read.
  if (parent.type === 'ObjectProperty' && path.name === 'key') return false;
  return !(parent.type === 'VariableDeclarator' && path.name === 'id');
}

/** Already a member read (`logo.src`, `logo.width`) or the `src` of next/image's component. */
function readsObject(reference: ASTPath<AnyNode>, nextImages: string[]): boolean {
  const parent = reference.parent.node as AnyNode;
  if ((parent.type === 'MemberExpression' || parent.type === 'OptionalMemberExpression') && reference.name === 'object') return true;
  if (parent.type !== 'JSXExpressionContainer') return false;
  const attribute = reference.parent.parent?.node as AnyNode;
  const element = reference.parent.parent?.parent?.node as AnyNode;
  return (
    attribute?.type === 'JSXAttribute' &&
    attribute.name?.name === 'src' &&
    element?.type === 'JSXOpeningElement' &&
    nextImages.includes(element.name?.name)
  );
}
