import { Link, Outlet, useMatch, useParams } from 'react-router-dom';
import { findTeam, type Team } from '../data/teams';

export type TeamOutletContext = { team: Team };

export default function TeamLayout() {
  const { teamId } = useParams();
  const onSchedule = useMatch('/teams/:teamId/schedule');
  const team = findTeam(teamId);

  if (!team) return <p>No team called {teamId}.</p>;
  return (
    <section className="space-y-4">
      <h1 className="text-2xl font-bold">{team.name}</h1>
      <nav className="flex gap-4 text-sm">
        <Link to={`/teams/${team.id}`} className={onSchedule ? '' : 'font-semibold'}>Members</Link>
        <Link to={`/teams/${team.id}/schedule`} className={onSchedule ? 'font-semibold' : ''}>Schedule</Link>
      </nav>
      <Outlet context={{ team } satisfies TeamOutletContext} />
    </section>
  );
}
