import { Link } from 'react-router-dom';
import { GUIDES } from '../data/guides';

export default function Guides() {
  return (
    <section>
      <h1 className="text-2xl font-bold">All route guides</h1>
      <ul className="mt-4 space-y-2">
        {GUIDES.map((guide) => (
          <li key={guide.slug}>
            <Link to={`/guides/${guide.slug}`} className="underline">{guide.name}</Link> · {guide.km} km
          </li>
        ))}
      </ul>
    </section>
  );
}
