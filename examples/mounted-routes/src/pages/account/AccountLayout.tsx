import { NavLink, Outlet } from 'react-router-dom';

export default function AccountLayout() {
  return (
    <section className="space-y-4">
      <h1 className="text-2xl font-bold">Account</h1>
      <nav className="flex gap-4 text-sm">
        <NavLink to="/account" end className={({ isActive }) => (isActive ? 'font-semibold' : '')}>Saved</NavLink>
        <NavLink to="/account/settings" className={({ isActive }) => (isActive ? 'font-semibold' : '')}>Settings</NavLink>
      </nav>
      <Outlet />
    </section>
  );
}
