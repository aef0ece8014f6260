import { Helmet } from 'react-helmet-async';
import { Link, useNavigate } from 'react-router-dom';
import { useAuth } from '../contexts/AuthContext';

const PAST_ORDERS = [
  { number: 'FK-2041', placed: '2024-03-02', total: 22.25, items: ['sencha', 'assam'] },
  { number: 'FK-1987', placed: '2024-01-18', total: 48, items: ['kettle'] },
];

export default function OrderHistory() {
  const { customer, signIn } = useAuth();
  const navigate = useNavigate();

  if (!customer) {
    return (
      <div className="space-y-4">
        <p>Sign in to see your orders.</p>
        <button onClick={() => signIn('guest@fernandkettle.test')} className="rounded border px-4 py-1">
          Sign in as guest
        </button>
      </div>
    );
  }

  return (
    <>
      <Helmet>
        <title>Your orders | Fern &amp; Kettle</title>
      </Helmet>
      <h1 className="mb-4 text-2xl font-semibold">Your orders</h1>
      <ul className="space-y-3">
        {PAST_ORDERS.map((order) => (
          <li key={order.number} className="rounded border bg-white p-4">
            <p className="font-medium">
              {order.number} · {order.placed} · £{order.total.toFixed(2)}
            </p>
            {order.items.map((item) => (
              <Link key={item} to={`/products/${item}`} className="mr-3 text-sm underline">
                {item}
              </Link>
            ))}
          </li>
        ))}
      </ul>
      <button onClick={() => navigate('/products?q=tea')} className="mt-6 text-sm underline">
        Order again
      </button>
    </>
  );
}
