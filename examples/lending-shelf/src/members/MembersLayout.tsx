import { Link, Outlet } from 'react-router-dom';

export default function MembersLayout() {
  return (
    <section>
      <h1>Members</h1>
      <nav>
        <Link to="/members">Who reads here</Link> · <Link to="/members/join">Join</Link>
      </nav>
      <Outlet />
    </section>
  );
}
