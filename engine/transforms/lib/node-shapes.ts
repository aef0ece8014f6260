// Shape tests shared by the router transforms. Names compare exactly; computed keys and
// `a["b"]` never count as a plain name.

type AnyNode = { type?: string; [field: string]: any } | null | undefined;

export function isIdentifierNamed(node: AnyNode, name: string): boolean {
  return node?.type === 'Identifier' && node.name === name;
}

/** A call whose callee is the identifier `name`; `name?.()` counts only when asked for. */
export function isCallOf(node: AnyNode, name: string, { includeOptional = false } = {}): boolean {
  const isCall = node?.type === 'CallExpression' || (includeOptional && node?.type === 'OptionalCallExpression');
  return isCall && isIdentifierNamed(node!.callee, name);
}

/** `object.property` or `object?.property` with both parts plain identifiers. */
export function isMemberOf(node: AnyNode, objectName: string, propertyName: string): boolean {
  return isMemberNamed(node, propertyName) && isIdentifierNamed(node!.object, objectName);
}

/** Any `x.property` or `x?.property`, whatever `x` is. */
export function isMemberNamed(node: AnyNode, propertyName: string): boolean {
  const isMember = node?.type === 'MemberExpression' || node?.type === 'OptionalMemberExpression';
  return isMember && !node!.computed && isIdentifierNamed(node!.property, propertyName);
}

/** The name of a non-computed property key (`a` or `"a"`), or undefined. */
export function propertyKeyName(property: AnyNode): string | undefined {
  if (!property || property.computed) return undefined;
  const key = property.key as AnyNode;
  if (key?.type === 'Identifier') return key.name;
  if (key?.type === 'StringLiteral') return key.value;
  return undefined;
}
