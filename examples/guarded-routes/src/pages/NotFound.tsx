import { Link } from 'react-router';
import { PATHS } from '../constants/paths';

export default function NotFound() {
  return (
    <section>
      <h1>That shelf is empty</h1>
      <Link to={PATHS.HOME}>Back to the larder</Link>
    </section>
  );
}
