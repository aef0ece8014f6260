import { Link } from 'react-router';
import { PATHS } from '../constants/paths';
import { ORDERS } from '../data/orders';

export default function Orders() {
  return (
    <section>
      <h1>Your standing orders</h1>
      <ul className="order-list">
        {ORDERS.map((order) => (
          <li key={order.id}>
            <Link to={`${PATHS.ORDERS}/${order.id}`}>{order.title}</Link> ({order.id})
          </li>
        ))}
      </ul>
    </section>
  );
}
