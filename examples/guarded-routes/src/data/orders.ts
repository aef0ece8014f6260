export interface Order {
  id: string;
  title: string;
  detail: string;
}

export const ORDERS: Order[] = [
  { id: 'LC-204', title: 'Rye flour', detail: 'Two sacks of rye flour, collected on Fridays.' },
  { id: 'LC-219', title: 'Oat groats', detail: 'One tub of oat groats, delivered with the milk round.' },
];

export const findOrder = (id: string | undefined) => ORDERS.find((order) => order.id === id);
