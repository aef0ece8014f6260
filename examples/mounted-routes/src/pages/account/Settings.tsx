import { useReader } from '../../context/ReaderContext';

export default function Settings() {
  const { large, setLarge } = useReader();
  return (
    <div className="space-y-2">
      <h2 className="text-lg font-semibold">Reading preferences</h2>
      <label className="flex items-center gap-2">
        <input type="checkbox" checked={large} onChange={(event) => setLarge(event.target.checked)} />
        Larger text on the trail
      </label>
    </div>
  );
}
