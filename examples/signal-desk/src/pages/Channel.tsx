import { Link, useParams } from 'react-router-dom';
import { findChannel } from '../data/channels';

export default function Channel() {
  const { channelId } = useParams();
  const channel = findChannel(channelId);
  if (!channel) return <p>No channel called {channelId}.</p>;
  return (
    <article>
      <h1 className="text-2xl font-semibold">{channel.name}</h1>
      <p className="my-3">{channel.summary}</p>
      <Link to="/" className="underline">
        Back to the inbox
      </Link>
    </article>
  );
}
