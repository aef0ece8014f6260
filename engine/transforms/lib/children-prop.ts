import type { JSCodeshift } from 'jscodeshift';
import { isIdentifierNamed, propertyKeyName } from './node-shapes.js';

type AnyNode = any;

/** The `FC` or `X.FC` type reference annotating the declarator's name, if any. */
export function fcAnnotation(declarator: AnyNode): AnyNode | undefined {
  if (declarator?.id?.type !== 'Identifier') return undefined;
  const type = declarator.id.typeAnnotation?.typeAnnotation;
  if (type?.type !== 'TSTypeReference') return undefined;
  const name = type.typeName;
  const isFc = isIdentifierNamed(name, 'FC') || (name?.type === 'TSQualifiedName' && isIdentifierNamed(name.right, 'FC'));
  return isFc ? type : undefined;
}

/**
 * `FC` gets `<{ children?: React.ReactNode }>`; a props type literal gains the member; a named
 * props type is kept and joined with the children literal, so the component's own props stay typed.
 */
export function addChildrenType(j: JSCodeshift, reference: AnyNode): void {
  const first = reference.typeParameters?.params?.[0];
  if (!first) reference.typeParameters = j.tsTypeParameterInstantiation([buildChildrenTypeLiteral(j)]);
  else reference.typeParameters.params[0] = withChildrenType(j, first);
}

/** A props type that admits `children`: the literal gains the member, any other type is joined with it. */
export function withChildrenType(j: JSCodeshift, type: AnyNode): AnyNode {
  if (type.type === 'TSTypeLiteral') {
    if (!declaresChildren(type)) type.members.push(buildChildrenMember(j));
    return type;
  }
  if (type.type === 'TSIntersectionType' && type.types.some(declaresChildren)) return type;
  return j.tsIntersectionType([type, buildChildrenTypeLiteral(j)]);
}

function declaresChildren(type: AnyNode): boolean {
  return type.type === 'TSTypeLiteral' && type.members.some((member: AnyNode) => propertyKeyName(member) === 'children');
}

/** Adds the shorthand `children` to a props pattern, ahead of a rest element, unless it is there. */
export function addChildrenProperty(j: JSCodeshift, pattern: AnyNode): void {
  if (pattern.properties.some((property: AnyNode) => propertyKeyName(property) === 'children')) return;
  const restIndex = pattern.properties.findIndex((property: AnyNode) => property.type === 'RestElement');
  pattern.properties.splice(restIndex === -1 ? pattern.properties.length : restIndex, 0, buildChildrenProperty(j));
}

/** `{ children?: React.ReactNode }` */
export function buildChildrenTypeLiteral(j: JSCodeshift) {
  return j.tsTypeLiteral([buildChildrenMember(j)]);
}

/** `children?: React.ReactNode` */
function buildChildrenMember(j: JSCodeshift) {
  const reactNode = j.tsTypeReference(j.tsQualifiedName(j.identifier('React'), j.identifier('ReactNode')));
  const member = j.tsPropertySignature(j.identifier('children'), j.tsTypeAnnotation(reactNode));
  member.optional = true;
  return member;
}

/** The shorthand `children` of an object pattern. */
export function buildChildrenProperty(j: JSCodeshift) {
  const property = j.objectProperty(j.identifier('children'), j.identifier('children'));
  property.shorthand = true;
  return property;
}
