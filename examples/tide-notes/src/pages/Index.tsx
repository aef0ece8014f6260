import { Link } from 'react-router';
import { NOTES } from '../data/notes';

export default function Index() {
  return (
    <section className="space-y-3">
      <h1 className="font-display text-3xl">Notes on the moving sea</h1>
      <p>{NOTES.length} notes so far. Start with <Link to={`/notes/${NOTES[0].id}`} className="underline">{NOTES[0].title}</Link>.</p>
    </section>
  );
}
