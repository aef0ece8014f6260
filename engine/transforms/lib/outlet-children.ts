import type { ASTPath, Collection, JSCodeshift } from 'jscodeshift';
import { OUTLET_CONTEXT_PROVIDER } from '../templates.js';
import { addChildrenProperty, addChildrenType, buildChildrenProperty, fcAnnotation, withChildrenType } from './children-prop.js';
import { findAll } from './find-all.js';

type AnyNode = any;

const FUNCTION_TYPES = ['FunctionDeclaration', 'FunctionExpression', 'ArrowFunctionExpression'];

/**
 * A layout's `<Outlet />` (written with one of `names`) becomes the children that the App Router
 * hands the layout: `{children}` among markup, the plain value where it stands as an expression.
 * The component around it gets a `children` prop: added to its props pattern and type, or read
 * as `props.children` when it takes its props whole. An outlet's `context` goes to the compat
 * module's provider around the children, where `useOutletContext` reads it; returns whether any did.
 */
export function replaceOutlets(j: JSCodeshift, root: Collection, names: readonly string[], typed = true): boolean {
  let providesContext = false;
  if (names.length === 0) return providesContext;
  findAll(root, j.JSXElement, { openingElement: { name: { type: 'JSXIdentifier' } } })
    .filter((path) => names.includes((path.node.openingElement.name as { name: string }).name))
    .forEach((path) => {
      const component = enclosingFunction(path);
      const value = component ? childrenOf(j, component, typed) : j.identifier('children');
      const parentType = (path.parent as ASTPath<AnyNode>).node.type;
      const inMarkup = ['JSXElement', 'JSXFragment', 'JSXAttribute'].includes(parentType);
      const context = contextOf(path.node.openingElement);
      if (context) {
        providesContext = true;
        const provider = buildProvider(j, context, value);
        path.replace(parentType === 'JSXAttribute' ? j.jsxExpressionContainer(provider) : provider);
      } else {
        path.replace(inMarkup ? j.jsxExpressionContainer(value) : value);
      }
    });
  return providesContext;
}

/** The expression of the outlet's `context={...}` attribute. */
function contextOf(opening: AnyNode): AnyNode | undefined {
  const attribute = (opening.attributes ?? []).find(
    (candidate: AnyNode) => candidate.type === 'JSXAttribute' && candidate.name?.name === 'context',
  );
  const value = attribute?.value;
  if (value?.type === 'JSXExpressionContainer' && value.expression.type !== 'JSXEmptyExpression') return value.expression;
  return value?.type === 'StringLiteral' ? value : undefined;
}

/** `<OutletContextProvider value={context}>{children}</OutletContextProvider>` */
function buildProvider(j: JSCodeshift, context: AnyNode, children: AnyNode): AnyNode {
  const name = () => j.jsxIdentifier(OUTLET_CONTEXT_PROVIDER);
  const opening = j.jsxOpeningElement(name(), [j.jsxAttribute(j.jsxIdentifier('value'), j.jsxExpressionContainer(context))]);
  return j.jsxElement(opening, j.jsxClosingElement(name()), [j.jsxExpressionContainer(children)]);
}

function enclosingFunction(path: ASTPath): ASTPath<AnyNode> | undefined {
  for (let ancestor = path.parent; ancestor; ancestor = ancestor.parent) {
    if (FUNCTION_TYPES.includes((ancestor.node as AnyNode).type)) return ancestor;
  }
  return undefined;
}

/** Gives the component a `children` prop and returns the expression that reads it. */
function childrenOf(j: JSCodeshift, component: ASTPath<AnyNode>, typed: boolean): AnyNode {
  const fn = component.node;
  const declarator = component.parent?.node.type === 'VariableDeclarator' ? component.parent.node : undefined;
  const fcType = fcAnnotation(declarator);
  const [props] = fn.params;
  if (props?.type === 'Identifier') {
    if (props.typeAnnotation) props.typeAnnotation.typeAnnotation = withChildrenType(j, props.typeAnnotation.typeAnnotation);
    else if (fcType) addChildrenType(j, fcType);
    return j.memberExpression(j.identifier(props.name), j.identifier('children'));
  }
  if (!props) {
    if (fcType) {
      addChildrenType(j, fcType);
      fn.params = [j.objectPattern([buildChildrenProperty(j)])];
    } else {
      fn.params = [parsedChildrenParameter(j, typed)];
    }
  } else if (props.type === 'ObjectPattern') {
    addChildrenProperty(j, props);
    if (props.typeAnnotation) props.typeAnnotation.typeAnnotation = withChildrenType(j, props.typeAnnotation.typeAnnotation);
    else if (fcType) addChildrenType(j, fcType);
  }
  return j.identifier('children');
}

/**
 * `{ children }: { children?: React.ReactNode }` (without the type in JavaScript) taken from parsed
 * text: the printer keeps a parsed node's own layout, where a built one would spread the pattern and
 * its type over six lines.
 */
function parsedChildrenParameter(j: JSCodeshift, typed: boolean): AnyNode {
  const source = typed ? 'function layout({ children }: { children?: React.ReactNode }) {}' : 'function layout({ children }) {}';
  return findAll(j(source), j.FunctionDeclaration).get().node.params[0];
}
