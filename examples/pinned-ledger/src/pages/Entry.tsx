import { format } from 'date-fns';
import { Link, useParams } from 'react-router-dom';
import { entries, euros } from '../lib/ledger';

export default function Entry() {
  const { id } = useParams();
  const entry = entries.find((candidate) => candidate.id === id);
  if (!entry) return <p>No entry called {id}.</p>;
  return (
    <article>
      <h1 className="text-xl">{entry.label}</h1>
      <p>Booked on {format(entry.on, 'EEEE d MMMM yyyy')}</p>
      <p>Amount: {euros(entry.cents)}</p>
      <Link to="/" className="underline">Back to the ledger</Link>
    </article>
  );
}
