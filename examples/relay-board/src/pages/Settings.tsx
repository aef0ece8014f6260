import { useUnits } from '../components/UnitsContext';

export default function Settings() {
  const { units, setUnits } = useUnits();
  return (
    <section className="space-y-3">
      <h1 className="text-2xl font-bold">Display settings</h1>
      <label className="flex items-center gap-2">
        Distances in
        <select value={units} onChange={(event) => setUnits(event.target.value as 'km' | 'mi')} className="rounded border px-1">
          <option value="km">kilometres</option>
          <option value="mi">miles</option>
        </select>
      </label>
    </section>
  );
}
