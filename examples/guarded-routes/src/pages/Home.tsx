import { Link } from 'react-router';
import { PATHS } from '../constants/paths';

export default function Home() {
  return (
    <section>
      <h1>Fresh flour, shared by neighbours.</h1>
      <p>
        Members split bulk sacks every week. <Link to={PATHS.ORDERS}>See your standing orders</Link>.
      </p>
    </section>
  );
}
