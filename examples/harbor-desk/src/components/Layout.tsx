import type { ReactNode } from 'react';
import { Link, NavLink } from 'react-router-dom';
import { useAuth } from '../contexts/AuthContext';

const navClass = ({ isActive }: { isActive: boolean }) =>
  isActive ? 'text-white underline underline-offset-4' : 'text-harbor-100 hover:text-white';

export default function Layout({ children }: { children: ReactNode }) {
  const { agent, signOut } = useAuth();

  return (
    <div className="min-h-screen bg-harbor-100/40">
      <header className="bg-harbor-900">
        <nav className="mx-auto flex max-w-4xl items-center gap-5 px-4 py-3">
          <Link to="/" className="font-bold text-white">Harbor Desk</Link>
          <NavLink to="/tickets" className={navClass}>Tickets</NavLink>
          <NavLink to="/settings" className={navClass}>Settings</NavLink>
          <NavLink to="/about" className={navClass}>About</NavLink>
          {agent && (
            <button onClick={signOut} className="ml-auto text-sm text-harbor-100">Sign out {agent}</button>
          )}
        </nav>
      </header>
      <main className="mx-auto max-w-4xl px-4 py-8">{children}</main>
      <footer className="px-4 pb-6 text-center text-xs text-gray-500">
        Support: {import.meta.env.VITE_SUPPORT_EMAIL}
        {import.meta.env.DEV && <span className="ml-2 rounded bg-buoy px-1 text-white">{import.meta.env.MODE}</span>}
      </footer>
    </div>
  );
}
