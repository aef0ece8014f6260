import type { Collection, JSCodeshift } from 'jscodeshift';
import { isCallOf } from './node-shapes.js';
import { findAll } from './find-all.js';

type AnyNode = { type?: string; [field: string]: any } | undefined;

/** Every call of `navigate` in the file, rewritten by `rewriteNavigateCall`. */
export function rewriteNavigateCalls(j: JSCodeshift, root: Collection): void {
  findAll(root, j.CallExpression)
    .filter((path) => isCallOf(path.node, 'navigate', { includeOptional: true }))
    .forEach((path) => rewriteNavigateCall(j, path.node, 'router'));
}

/**
 * `navigate(to)` becomes `router.push(to)` and `navigate(to, { replace: true })` becomes
 * `router.replace(to)`; other options (`state`...) have no counterpart and are dropped. History
 * steps are no paths: `navigate(-1)` becomes `router.back()`, `navigate(1)` `router.forward()`, and
 * any other literal step `window.history.go(step)`.
 */
export function rewriteNavigateCall(j: JSCodeshift, call: AnyNode, routerName: string): void {
  const [to, options] = call!.arguments as AnyNode[];
  const step = historyStep(to);
  if (step !== undefined && call!.arguments.length === 1) {
    if (step === -1 || step === 1) {
      call!.callee = j.memberExpression(j.identifier(routerName), j.identifier(step === -1 ? 'back' : 'forward'));
      call!.arguments = [];
    } else {
      call!.callee = j.memberExpression(j.memberExpression(j.identifier('window'), j.identifier('history')), j.identifier('go'));
    }
    return;
  }
  const method = replacesEntry(options) ? 'replace' : 'push';
  call!.callee = j.memberExpression(j.identifier(routerName), j.identifier(method));
  call!.arguments = to ? [to] : [];
}

// A whole-number literal as written in the source (`-1`, `2`); anything else is a path or a computed value.
function historyStep(argument: AnyNode): number | undefined {
  if (argument?.type === 'NumericLiteral' && Number.isInteger(argument.value)) return argument.value;
  const negated =
    argument?.type === 'UnaryExpression' &&
    argument.operator === '-' &&
    argument.argument?.type === 'NumericLiteral' &&
    Number.isInteger(argument.argument.value);
  return negated ? -argument!.argument.value : undefined;
}

function replacesEntry(options: AnyNode): boolean {
  if (options?.type !== 'ObjectExpression') return false;
  return options.properties.some(
    (property: AnyNode) =>
      property?.type === 'ObjectProperty' &&
      !property.computed &&
      (property.key?.name === 'replace' || property.key?.value === 'replace') &&
      property.value?.type === 'BooleanLiteral' &&
      property.value.value === true,
  );
}
