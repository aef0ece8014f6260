import { Link } from 'react-router-dom';
import { GUIDES } from '../../data/guides';

export default function Saved() {
  const saved = GUIDES.slice(0, 2);
  return (
    <div>
      <h2 className="text-lg font-semibold">Your saved walks</h2>
      <ul className="list-disc pl-5">
        {saved.map((guide) => (
          <li key={guide.slug}>
            <Link to={`/guides/${guide.slug}`}>{guide.name}</Link>
          </li>
        ))}
      </ul>
    </div>
  );
}
