import type { JSCodeshift } from 'jscodeshift';

/** `const name = hook();` */
export function buildHookValue(j: JSCodeshift, name: string, hook: string) {
  return j.variableDeclaration('const', [j.variableDeclarator(j.identifier(name), j.callExpression(j.identifier(hook), []))]);
}

/** `searchParams.toString()` */
export function buildSearchString(j: JSCodeshift, name = 'searchParams') {
  return j.callExpression(j.memberExpression(j.identifier(name), j.identifier('toString')), []);
}

/** `typeof window !== 'undefined' ? window.location.hash : ''`: the hash is only known in the browser. */
export function buildBrowserHash(j: JSCodeshift) {
  const inBrowser = j.binaryExpression('!==', j.unaryExpression('typeof', j.identifier('window')), j.stringLiteral('undefined'));
  const hash = j.memberExpression(j.memberExpression(j.identifier('window'), j.identifier('location')), j.identifier('hash'));
  return j.conditionalExpression(inBrowser, hash, j.stringLiteral(''));
}
