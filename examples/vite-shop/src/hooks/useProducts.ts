import { useQuery } from '@tanstack/react-query';

export interface Product {
  id: string;
  name: string;
  price: number;
  description: string;
}

const CATALOGUE: Product[] = [
  { id: 'sencha', name: 'Sencha Green', price: 12.5, description: 'Grassy, bright and gently sweet.' },
  { id: 'assam', name: 'Assam Breakfast', price: 9.75, description: 'Malty black tea that takes milk well.' },
  { id: 'rooibos', name: 'Vanilla Rooibos', price: 11, description: 'Caffeine-free, warm and rounded.' },
  { id: 'kettle', name: 'Gooseneck Kettle', price: 48, description: 'Steady pour for careful brewing.' },
];

// Stands in for the shop API until the storefront backend is live.
async function fetchProducts(): Promise<Product[]> {
  await new Promise((resolve) => setTimeout(resolve, 150));
  return CATALOGUE;
}

export function useProducts() {
  return useQuery({ queryKey: ['products'], queryFn: fetchProducts });
}

export function useProduct(id: string | undefined) {
  return useQuery({
    queryKey: ['products', id],
    queryFn: async () => (await fetchProducts()).find((product) => product.id === id) ?? null,
    enabled: Boolean(id),
  });
}
