import { Link } from 'react-router-dom';

export function NotFoundPage() {
  return (
    <section>
      <h1>No pots on this shelf</h1>
      <Link to="/">Back to the studio</Link>
    </section>
  );
}
