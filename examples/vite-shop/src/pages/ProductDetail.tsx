import { Helmet } from 'react-helmet-async';
import { Link, useNavigate, useParams } from 'react-router-dom';
import { useProduct } from '../hooks/useProducts';

export default function ProductDetail() {
  const { id } = useParams();
  const navigate = useNavigate();
  const { data: product, isLoading } = useProduct(id);

  if (isLoading) return <p className="text-gray-500">Loading…</p>;
  if (!product) {
    return (
      <p>
        We could not find that product. <Link to="/products" className="underline">Back to the shop</Link>
      </p>
    );
  }

  return (
    <article className="space-y-4">
      <Helmet>
        <title>{`${product.name} | Fern & Kettle`}</title>
        <meta name="description" content={product.description} />
      </Helmet>
      <button onClick={() => navigate(-1)} className="text-sm text-gray-500 hover:text-gray-900">
        ← Back
      </button>
      <h1 className="text-3xl font-bold">{product.name}</h1>
      <p className="text-gray-700">{product.description}</p>
      <p className="text-xl font-semibold">£{product.price.toFixed(2)}</p>
    </article>
  );
}
