import { Link } from 'react-router-dom';

export default function Home() {
  return (
    <section className="space-y-3">
      <h1 className="text-3xl font-bold">Plan the walk, then walk the plan.</h1>
      <Link to="guides" className="text-moss-600 underline">Browse the route guides</Link>
    </section>
  );
}
