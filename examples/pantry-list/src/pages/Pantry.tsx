import { useSearchParams } from 'react-router-dom';
import { usePantry } from '../components/PantryContext';

export function PantryPage() {
  const { items, useUp } = usePantry();
  const [params] = useSearchParams();
  const onlyEmpty = params.get('empty') === '1';
  const shown = onlyEmpty ? items.filter((item) => item.left === 0) : items;

  return (
    <section className="space-y-3">
      <h1 className="text-2xl font-bold">What is on the shelves</h1>
      {shown.map((item) => (
        <div key={item.name} className="flex items-center gap-3">
          <span className="shelf-label w-16">{item.shelf}</span>
          <span className={item.left === 0 ? 'text-paprika-500' : ''}>{item.name}</span>
          <button onClick={() => useUp(item.name)} className="ml-auto text-sm underline">use one ({item.left})</button>
        </div>
      ))}
    </section>
  );
}
