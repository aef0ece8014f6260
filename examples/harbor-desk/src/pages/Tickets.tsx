import { Helmet } from 'react-helmet-async';
import { Link, useSearchParams } from 'react-router-dom';
import { TICKETS, type Status } from '../data/tickets';
import { prefs } from '../lib/prefs-store';

const FILTERS: Array<Status | 'all'> = ['all', 'open', 'closed'];

export default function Tickets() {
  const [searchParams, setSearchParams] = useSearchParams();
  const status = searchParams.get('status') ?? 'all';
  const shown = TICKETS.filter((ticket) => status === 'all' || ticket.status === status);

  return (
    <>
      <Helmet>
        <title>Tickets | Harbor Desk</title>
      </Helmet>
      <h1 className="text-2xl font-bold">Ticket queue</h1>
      <div className="my-4 flex gap-2">
        {FILTERS.map((filter) => (
          <button
            key={filter}
            onClick={() => setSearchParams(filter === 'all' ? {} : { status: filter })}
            className={filter === status ? 'font-semibold text-harbor-600' : 'text-gray-500'}
          >
            {filter}
          </button>
        ))}
      </div>
      <ul className={prefs.compact ? 'space-y-1' : 'space-y-3'}>
        {shown.map((ticket) => (
          <li key={ticket.id} className="ticket-row" data-priority={ticket.priority}>
            <Link to={`/tickets/${ticket.id}`}>{ticket.subject}</Link>
            <span className="text-xs uppercase text-gray-500">{ticket.status}</span>
          </li>
        ))}
      </ul>
    </>
  );
}
