import { Link } from 'react-router-dom';
import { Card } from '@shared/ui/Card';

export function HomePage() {
  return (
    <section>
      <h1>Wheel time for every pair of hands.</h1>
      <Card title="This term">
        <p>
          Three courses run this term. <Link to="/classes">Pick a class</Link>.
        </p>
      </Card>
    </section>
  );
}
