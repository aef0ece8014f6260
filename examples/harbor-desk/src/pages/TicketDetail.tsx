import { Helmet } from 'react-helmet-async';
import { Link, useParams } from 'react-router-dom';
import { TICKETS } from '../data/tickets';

export default function TicketDetail() {
  const { ticketId } = useParams<{ ticketId: string }>();
  const ticket = TICKETS.find((candidate) => candidate.id === ticketId);

  return (
    <>
      <Helmet>
        <title>Ticket | Harbor Desk</title>
      </Helmet>
      {ticket ? (
        <article className="panel space-y-2">
          <h1 className="text-xl font-bold">{ticket.subject}</h1>
          <p className="text-sm text-gray-600">{ticket.id} · {ticket.status}</p>
        </article>
      ) : (
        <p>There is no ticket {ticketId}.</p>
      )}
      <Link to="/tickets" className="mt-4 inline-block underline">Back to the queue</Link>
    </>
  );
}
