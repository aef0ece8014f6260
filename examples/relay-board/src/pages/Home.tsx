import { Link } from 'react-router-dom';
import { TEAMS } from '../data/teams';

export default function Home() {
  return (
    <section>
      <h1 className="text-3xl font-bold">Saturday relay</h1>
      <ul className="mt-4 space-y-2">
        {TEAMS.map((team) => (
          <li key={team.id}>
            <Link to={`/teams/${team.id}`} className="text-baton-700 underline">{team.name}</Link>
          </li>
        ))}
      </ul>
    </section>
  );
}
