import { Link } from 'react-router-dom';

export default function NotFound() {
  return (
    <section>
      <h1>No such shelf</h1>
      <Link to="/">Back to the hall</Link>
    </section>
  );
}
