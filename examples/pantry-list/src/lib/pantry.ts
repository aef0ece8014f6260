export interface Item {
  name: string;
  shelf: 'dry' | 'fridge' | 'spice';
  left: number;
}

const KEY = 'pantry-list.items';
const STARTER: Item[] = [
  { name: 'Arborio rice', shelf: 'dry', left: 2 },
  { name: 'Smoked paprika', shelf: 'spice', left: 0 },
  { name: 'Miso', shelf: 'fridge', left: 1 },
];

export function loadItems(): Item[] {
  const saved = localStorage.getItem(KEY);
  return saved ? (JSON.parse(saved) as Item[]) : STARTER;
}

export function saveItems(items: Item[]) {
  localStorage.setItem(KEY, JSON.stringify(items));
}
