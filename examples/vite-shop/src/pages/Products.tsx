import { Helmet } from 'react-helmet-async';
import { Link, useSearchParams } from 'react-router-dom';
import { useProducts } from '../hooks/useProducts';

export default function Products() {
  const [searchParams, setSearchParams] = useSearchParams();
  const query = searchParams.get('q') ?? '';
  const { data: products = [], isLoading } = useProducts();

  const visible = products.filter((product) => product.name.toLowerCase().includes(query.toLowerCase()));

  return (
    <>
      <Helmet>
        <title>Shop | Fern &amp; Kettle</title>
      </Helmet>
      <div className="mb-6 flex items-center justify-between">
        <h1 className="text-2xl font-semibold">Shop</h1>
        <input
          value={query}
          onChange={(event) => setSearchParams(event.target.value ? { q: event.target.value } : {})}
          placeholder="Search teas"
          className="rounded border px-3 py-1"
        />
      </div>
      {isLoading ? (
        <p className="text-gray-500">Loading the catalogue…</p>
      ) : (
        <ul className="grid gap-4 sm:grid-cols-2">
          {visible.map((product) => (
            <li key={product.id} className="product-card rounded border bg-white p-4">
              <Link to={`/products/${product.id}`} className="font-medium hover:underline">
                {product.name}
              </Link>
              <p className="text-sm text-gray-500">£{product.price.toFixed(2)}</p>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}
