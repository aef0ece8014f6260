import { NavLink, Outlet } from 'react-router';
import logo from '../assets/logo.svg';
import { useTheme } from '../contexts/ThemeContext';

const LINKS = [
  { to: '/', label: 'Home', end: true },
  { to: '/notes', label: 'Notes', end: false },
  { to: '/stats', label: 'Stats', end: false },
  { to: '/admin', label: 'Admin', end: false },
];

export default function Shell() {
  const { theme, toggle } = useTheme();

  return (
    <div className="min-h-screen">
      <header className="flex items-center gap-4 border-b border-tide-500/30 px-6 py-3">
        <img src={logo} alt="" width={32} height={32} />
        <span className="font-display text-lg">{import.meta.env.VITE_APP_NAME}</span>
        <nav className="flex gap-3">
          {LINKS.map((link) => (
            <NavLink
              key={link.to}
              to={link.to}
              end={link.end}
              className={({ isActive }) => (isActive ? 'font-semibold text-tide-800 dark:text-tide-50' : 'text-slate-500')}
            >
              {link.label}
            </NavLink>
          ))}
        </nav>
        <button onClick={toggle} className="ml-auto rounded border px-2 text-sm">
          {theme === 'dark' ? 'Light' : 'Dark'} mode
        </button>
      </header>
      <main className="mx-auto max-w-3xl p-6">
        <Outlet />
      </main>
    </div>
  );
}
