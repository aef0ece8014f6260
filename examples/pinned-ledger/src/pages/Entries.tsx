import clsx from 'clsx';
import { format } from 'date-fns';
import { Link } from 'react-router-dom';
import { balance, entries, euros } from '../lib/ledger';

export default function Entries() {
  const sorted = [...entries].sort((a, b) => a.on.getTime() - b.on.getTime());
  return (
    <section>
      <h1 className="mb-4 text-xl">March at a glance</h1>
      <ul className="divide-y">
        {sorted.map((entry) => (
          <li key={entry.id} className="flex justify-between py-2">
            <Link to={`/entries/${entry.id}`}>{entry.label}</Link>
            <span className={clsx('tabular-nums', entry.cents < 0 ? 'text-red-700' : 'text-green-700')}>
              {format(entry.on, 'd MMM')} · {euros(entry.cents)}
            </span>
          </li>
        ))}
      </ul>
      <p className="mt-4">Balance: {euros(balance(entries))}</p>
    </section>
  );
}
