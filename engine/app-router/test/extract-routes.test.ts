import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { extractRoutes, extractRoutesEnhanced } from '../index.js';

const FOUR_ROUTES = `
<Routes>
  <Route path="/" element={<Index />} />
  <Route path="/about-us" element={<About/>} />
  <Route path="/users/:id" element={<UserDetail />} />
  <Route path="*" element={<NotFound />} />
</Routes>`;

const WITH_MAIN_LAYOUT = `
<Routes>
  <Route element={<MainLayout />}>
    <Route path="/" element={<Home />} />
    <Route path="dashboard" element={<Dashboard />} />
  </Route>
  <Route path="/contact" element={<Contact />} />
  <Route path="*" element={<NotFound />} />
</Routes>`;

const REDIRECT_WRAPPER = `
const ProductRedirect = () => {
  const params = useParams();
  return <Navigate to={\`/products/\${params.id}\`} replace />;
};
export default function App() {
  return (
    <Routes>
      <Route element={<Layout />}>
        <Route path="/shop" element={<Shop />} />
      </Route>
      <Route path="/product/:id" element={<ProductRedirect />} />
    </Routes>
  );
}`;

describe('extractRoutesEnhanced', () => {
  const cases: Array<{ name: string; text: string; expected: unknown[] }> = [
    { name: 'empty text', text: '', expected: [] },
    { name: 'no route tags', text: 'export default function App() { return <main />; }', expected: [] },
    {
      name: 'element routes in text order',
      text: FOUR_ROUTES,
      expected: [
        { path: '/', component: 'Index', type: 'element' },
        { path: '/about-us', component: 'About', type: 'element' },
        { path: '/users/:id', component: 'UserDetail', type: 'element' },
        { path: '*', component: 'NotFound', type: 'element' },
      ],
    },
    {
      name: 'all element routes, then component routes, then single-child routes; duplicates kept',
      text: `<Route path="/comp" component={Comp} />
        <Route path='/single'>
          <Only/>
        </Route>
        <Route path="/a" element={<A />} />
        <Route path="/a" element={<A2 />} />
        <Route path="/two"><One /><Two /></Route>`,
      expected: [
        { path: '/a', component: 'A', type: 'element' },
        { path: '/a', component: 'A2', type: 'element' },
        { path: '/comp', component: 'Comp', type: 'component' },
        { path: '/single', component: 'Only', type: 'children' },
      ],
    },
    {
      name: 'index routes and a path after the element are not listed',
      text: `<Route index element={<Landing />} /><Route element={<Home />} path="/reversed" />`,
      expected: [],
    },
    {
      name: 'an element on the line after `element={` is not seen',
      text: `<Route\n  path=" /spaced "\n  element={\n<Spaced />}\n/>`,
      expected: [],
    },
    {
      name: 'a tag spanning lines; path and component trimmed',
      text: `<Route\n  path=" /spaced "\n  element={< Spaced />}\n/>`,
      expected: [{ path: '/spaced', component: 'Spaced', type: 'element' }],
    },
    {
      name: 'an element with attributes stands for its tag name',
      text: `<Route path="/s" element={<Suspense fallback={<Spinner />}><Lazy /></Suspense>} />
        <Route path="/h" element={<Home onOpen={open} />} />
        <Route path="/c"><Card\n  compact /></Route>`,
      expected: [
        { path: '/s', component: 'Suspense', type: 'element' },
        { path: '/h', component: 'Home', type: 'element' },
        { path: '/c', component: 'Card', type: 'children' },
      ],
    },
    {
      name: 'a layout route marks every route but "*"; the layout route itself is not listed',
      text: WITH_MAIN_LAYOUT,
      expected: [
        { path: '/', component: 'Home', type: 'element', hasLayout: true, layoutComponent: 'MainLayout' },
        { path: 'dashboard', component: 'Dashboard', type: 'element', hasLayout: true, layoutComponent: 'MainLayout' },
        { path: '/contact', component: 'Contact', type: 'element', hasLayout: true, layoutComponent: 'MainLayout' },
        { path: '*', component: 'NotFound', type: 'element' },
      ],
    },
    {
      name: 'a redirect wrapper marks its routes and keeps them out of the layout',
      text: REDIRECT_WRAPPER,
      expected: [
        { path: '/shop', component: 'Shop', type: 'element', hasLayout: true, layoutComponent: 'Layout' },
        { path: '/product/:id', component: 'ProductRedirect', type: 'element', isRedirect: true },
      ],
    },
    {
      name: 'a wrapper that destructures its params is not recognised',
      text: REDIRECT_WRAPPER.replace('const params = useParams();', 'const { id } = useParams();'),
      expected: [
        { path: '/shop', component: 'Shop', type: 'element', hasLayout: true, layoutComponent: 'Layout' },
        { path: '/product/:id', component: 'ProductRedirect', type: 'element', hasLayout: true, layoutComponent: 'Layout' },
      ],
    },
    {
      name: 'a Navigate element is a redirect to its plain-string target',
      text: `<Route element={<AppLayout />}>
          <Route path="/a" element={<Navigate to="/new" replace />} />
          <Route path="/b" element={<Navigate replace to='/single' />} />
          <Route path="/c" element={<Navigate to={"/braced"} />} />
          <Route path="/d" element={<Navigate to={target} />} />
          <Route path="/e" element={<Navigate\n  to="/multi-line"\n/>} />
        </Route>
        <Route path="/f"><Navigate to="/child" /></Route>`,
      expected: [
        { path: '/a', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/new' },
        { path: '/b', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/single' },
        { path: '/c', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/braced' },
        { path: '/d', component: 'Navigate', type: 'element', isRedirect: true },
        { path: '/e', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/multi-line' },
        { path: '/f', component: 'Navigate', type: 'children', isRedirect: true, redirectTo: '/child' },
      ],
    },
  ];
  for (const { name, text, expected } of cases) {
    test(name, () => assert.deepEqual(extractRoutesEnhanced(text), expected));
  }
});

describe('extractRoutes (legacy)', () => {
  const cases: Array<{ name: string; text: string; expected: unknown[] }> = [
    { name: 'empty text', text: '', expected: [] },
    {
      name: 'element routes in text order',
      text: FOUR_ROUTES,
      expected: [
        { path: '/', component: 'Index' },
        { path: '/about-us', component: 'About' },
        { path: '/users/:id', component: 'UserDetail' },
        { path: '*', component: 'NotFound' },
      ],
    },
    {
      name: 'attributes in any order, index routes kept, single-child form ignored, path not trimmed',
      text: `<Route path='/single'><Only/></Route>
        <Route index element={<Landing />} />
        <Route element={<Home />} path="/reversed" />
        <Route path=" /spaced" component={ Spaced } />
        <Route path="/late" element={\n<Late />} />
        <Route path="/n" element={<Navigate to="/x" replace />} />`,
      expected: [
        { path: '', component: 'Landing' },
        { path: '/reversed', component: 'Home' },
        { path: ' /spaced', component: 'Spaced' },
        { path: '/late', component: '' },
        { path: '/n', component: 'Navigate' },
      ],
    },
    {
      name: 'a layout not named exactly Layout marks nothing',
      text: WITH_MAIN_LAYOUT,
      expected: [
        { path: '', component: 'MainLayout' },
        { path: '/', component: 'Home' },
        { path: 'dashboard', component: 'Dashboard' },
        { path: '/contact', component: 'Contact' },
        { path: '*', component: 'NotFound' },
      ],
    },
    {
      name: '<Layout /> marks every entry but "*", the layout route included',
      text: WITH_MAIN_LAYOUT.replace('<MainLayout />', '<Layout/>'),
      expected: [
        { path: '', component: 'Layout', hasLayout: true },
        { path: '/', component: 'Home', hasLayout: true },
        { path: 'dashboard', component: 'Dashboard', hasLayout: true },
        { path: '/contact', component: 'Contact', hasLayout: true },
        { path: '*', component: 'NotFound' },
      ],
    },
  ];
  for (const { name, text, expected } of cases) {
    test(name, () => assert.deepEqual(extractRoutes(text), expected));
  }
});

test('the example shop yields every route it declares', () => {
  const appText = readFileSync(new URL('../../../examples/vite-shop/src/App.tsx', import.meta.url), 'utf8');
  const inLayout = { type: 'element', hasLayout: true, layoutComponent: 'Layout' };
  assert.deepEqual(extractRoutesEnhanced(appText), [
    { path: '/', component: 'Home', ...inLayout },
    { path: '/products', component: 'Products', ...inLayout },
    { path: '/products/:id', component: 'ProductDetail', ...inLayout },
    { path: '/order-history', component: 'OrderHistory', ...inLayout },
    { path: '/orders', component: 'Navigate', type: 'element', isRedirect: true, redirectTo: '/order-history' },
    { path: '*', component: 'NotFound', type: 'element' },
  ]);
  assert.deepEqual(
    extractRoutes(appText).map(({ path, component }) => [path, component]),
    [
      ['', 'Layout'],
      ['/', 'Home'],
      ['/products', 'Products'],
      ['/products/:id', 'ProductDetail'],
      ['/order-history', 'OrderHistory'],
      ['/orders', 'Navigate'],
      ['*', 'NotFound'],
    ],
  );
});
