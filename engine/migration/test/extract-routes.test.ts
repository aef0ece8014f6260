import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';
import { extractRoutes } from '../legacy/extract-routes.js';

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

test('the legacy reading of the example shop', () => {
  const appText = readFileSync(new URL('../../../examples/vite-shop/src/App.tsx', import.meta.url), 'utf8');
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
