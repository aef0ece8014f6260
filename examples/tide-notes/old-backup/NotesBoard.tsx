// The board from before the rewrite, kept until the search page has the same filters.
import { useHistory } from 'react-router-dom';
import { loadBoard } from '../src/legacy/board';

export default function NotesBoard({ columns }) {
  const history = useHistory();
  return (
    <div>
      {columns.map((c) => (
        <button onClick={() => history.push(`/notes/${c.id}`)}>{c.title}</button>
      ))}
      {loadBoard().length}
    </div>
  );
}
