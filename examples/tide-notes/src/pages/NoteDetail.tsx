import { Link, useParams } from 'react-router';
import { findNote } from '../data/notes';

export default function NoteDetail() {
  const { noteId } = useParams();
  const note = findNote(noteId);

  if (!note) return <p>No note called “{noteId}”.</p>;
  return (
    <article className="space-y-2">
      <h1 className="font-display text-2xl">{note.title}</h1>
      <p>{note.body}</p>
      <p className="text-sm text-slate-500">Tagged {note.tags.join(', ')}</p>
      <Link to="/notes" className="text-sm underline">Back to all notes</Link>
    </article>
  );
}
