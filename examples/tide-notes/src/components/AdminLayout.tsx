import { Link, Outlet } from 'react-router';

export default function AdminLayout() {
  return (
    <section className="space-y-4">
      <h1 className="font-display text-2xl">Administration</h1>
      <nav className="flex gap-3 text-sm">
        <Link to="/admin" className="underline">Overview</Link>
        <Link to="/admin/users" className="underline">Users</Link>
      </nav>
      <Outlet />
    </section>
  );
}
