import { Link, useParams } from 'react-router';
import { PATHS } from '../constants/paths';
import { findOrder } from '../data/orders';

export default function OrderDetail() {
  const { orderId } = useParams();
  const order = findOrder(orderId);

  return (
    <article>
      <h1>Order {orderId}</h1>
      <p>{order ? order.detail : 'No order has that number.'}</p>
      <Link to={PATHS.ORDERS}>All orders</Link>
    </article>
  );
}
