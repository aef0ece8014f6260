import { createContext, useContext, useState, type ReactNode } from 'react';
import { loadItems, saveItems, type Item } from '../lib/pantry';

interface PantryValue {
  items: Item[];
  useUp: (name: string) => void;
}

const PantryContext = createContext<PantryValue | null>(null);

export function PantryProvider({ children }: { children: ReactNode }) {
  const [items, setItems] = useState<Item[]>(loadItems);

  const useUp = (name: string) => {
    const next = items.map((item) => (item.name === name ? { ...item, left: Math.max(0, item.left - 1) } : item));
    saveItems(next);
    setItems(next);
  };

  return <PantryContext.Provider value={{ items, useUp }}>{children}</PantryContext.Provider>;
}

export function usePantry() {
  const value = useContext(PantryContext);
  if (!value) throw new Error('usePantry must be used inside PantryProvider');
  return value;
}
