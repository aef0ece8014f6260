import { Suspense } from 'react';
import { Link, useRoutes } from 'react-router';
import { routes } from './routes';
import { PATHS } from './constants/paths';
import { useMember } from './context/MemberContext';

export default function App() {
  const element = useRoutes(routes);
  const { member } = useMember();

  return (
    <>
      <header className="site-header">
        <Link to={PATHS.HOME} className="brand">Larder Club</Link>
        <nav>
          <Link to={PATHS.ORDERS}>Orders</Link>
          <Link to={PATHS.PROFILE}>Profile</Link>
        </nav>
        <span className="who">{member ? `Signed in as ${member.name}` : <Link to={PATHS.LOGIN}>Sign in</Link>}</span>
      </header>
      <main>
        <Suspense fallback={<p>Opening the larder…</p>}>{element}</Suspense>
      </main>
    </>
  );
}
