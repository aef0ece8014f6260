import { Helmet } from 'react-helmet-async';
import { Link } from 'react-router-dom';
import { TICKETS } from '../data/tickets';

export default function Dashboard() {
  const open = TICKETS.filter((ticket) => ticket.status === 'open');
  return (
    <>
      <Helmet>
        <title>Dashboard | Harbor Desk</title>
      </Helmet>
      <h1 className="text-3xl font-bold text-harbor-900">Good morning, harbour</h1>
      <p className="mt-2">
        {open.length} tickets are waiting. <Link to="/tickets?status=open" className="underline">See open tickets</Link>
      </p>
    </>
  );
}
