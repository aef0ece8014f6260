import type { ASTPath } from 'jscodeshift';
import type { Scope } from 'ast-types/lib/scope';

/**
 * The scope that declares `name` for the code at `path`, as the toolkit's own scope lookup finds it,
 * or undefined. The scope of a `catch` clause without a parameter (`catch {}`) declares nothing and is
 * passed over: the toolkit's lookup fails on it ("null does not match type Pattern").
 */
export function scopeDeclaring(path: ASTPath, name: string): Scope | undefined {
  for (let scope = path.scope as Scope | null | undefined; scope; scope = scope.parent) {
    if (scope.node.type === 'CatchClause' && scope.node.param == null) continue;
    if (scope.declares(name)) return scope;
  }
  return undefined;
}
