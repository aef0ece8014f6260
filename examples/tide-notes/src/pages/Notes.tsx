import { Link } from 'react-router';
import { NOTES } from '../data/notes';

export default function Notes() {
  return (
    <section>
      <h1 className="font-display text-2xl">All notes</h1>
      <ul className="mt-4 space-y-2">
        {NOTES.map((note) => (
          <li key={note.id}>
            <Link to={`/notes/${note.id}`} className="text-tide-500 hover:underline">{note.title}</Link>
          </li>
        ))}
      </ul>
    </section>
  );
}
