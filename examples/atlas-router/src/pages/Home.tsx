import { Link } from 'react-router-dom';
import { PLACES } from '../data/places';

export default function Home() {
  return (
    <section>
      <h1 className="text-3xl font-bold">Every map starts with a single pin.</h1>
      <ul className="mt-4 space-y-2">
        {PLACES.map((place) => (
          <li key={place.id}>
            <Link to={`/places/${place.id}`} className="text-ink-600 underline">{place.name}</Link>
          </li>
        ))}
      </ul>
    </section>
  );
}
