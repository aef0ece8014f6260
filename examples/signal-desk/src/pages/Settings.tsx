import { apiUrl, region } from '../config';
import { useDesk } from '../contexts/DeskContext';

export default function Settings() {
  const { operator, muted, toggleMuted } = useDesk();
  return (
    <section className="space-y-2">
      <h1 className="text-2xl font-semibold">Desk settings</h1>
      <p>Signed in as {operator}</p>
      <p>Relay endpoint: {apiUrl}</p>
      <p>Region: {region.toUpperCase()}</p>
      <button onClick={toggleMuted} className="rounded border px-2">
        {muted ? 'Unmute alerts' : 'Mute alerts'}
      </button>
    </section>
  );
}
