import { Link } from 'react-router-dom';
import { CHANNELS } from '../data/channels';

export default function Inbox() {
  return (
    <section>
      <h1 className="mb-4 text-2xl font-semibold">Incoming signals</h1>
      <ul className="space-y-2">
        {CHANNELS.map((channel) => (
          <li key={channel.id}>
            <Link to={`/channels/${channel.id}`} className="underline">
              {channel.name}
            </Link>
            <span className="ml-2 text-sm text-slate-500">{channel.summary}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
