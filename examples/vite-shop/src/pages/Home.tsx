import { Helmet } from 'react-helmet-async';
import { Link, useNavigate } from 'react-router-dom';

export default function Home() {
  const navigate = useNavigate();

  return (
    <>
      <Helmet>
        <title>Fern &amp; Kettle | Loose-leaf tea</title>
        <meta name="description" content="Small-batch loose-leaf tea and brewing kit." />
      </Helmet>
      <section className="space-y-6 text-center">
        <h1 className="text-4xl font-bold text-gray-900">Tea worth slowing down for</h1>
        <p className="text-gray-600">Small-batch leaves from growers we know by name.</p>
        <button
          onClick={() => navigate('/products')}
          className="rounded bg-fern-500 px-6 py-2 text-white hover:bg-fern-700"
        >
          Browse the shop
        </button>
        <p className="text-sm">
          Ordered before? <Link to="/order-history" className="underline">See your orders</Link>
        </p>
      </section>
    </>
  );
}
