import type { Collection, JSCodeshift } from 'jscodeshift';
import { isCallOf } from './node-shapes.js';

type AnyNode = { type?: string; [field: string]: any } | undefined;

/**
 * `navigate(...)` becomes `router.push(...)` with its arguments as written, except the history
 * steps: `router.push(-1)` would go to the path "/-1", so `navigate(-1)` becomes `router.back()`
 * and `navigate(1)` becomes `router.forward()`.
 */
export function rewriteNavigateCalls(j: JSCodeshift, root: Collection): void {
  root
    .find(j.CallExpression)
    .filter((path) => isCallOf(path.node, 'navigate', { includeOptional: true }))
    .forEach((path) => {
      const call = path.node;
      const step = call.arguments.length === 1 ? historyStep(call.arguments[0] as AnyNode) : undefined;
      const method = step === -1 ? 'back' : step === 1 ? 'forward' : 'push';
      call.callee = j.memberExpression(j.identifier('router'), j.identifier(method));
      if (method !== 'push') call.arguments = [];
    });
}

// The literal 1 or -1 as written in the source; anything else is a path or a computed value.
function historyStep(argument: AnyNode): number | undefined {
  if (argument?.type === 'NumericLiteral' && argument.value === 1) return 1;
  const negatesOne =
    argument?.type === 'UnaryExpression' &&
    argument.operator === '-' &&
    argument.argument?.type === 'NumericLiteral' &&
    argument.argument.value === 1;
  return negatesOne ? -1 : undefined;
}
