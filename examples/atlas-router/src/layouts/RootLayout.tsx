import { NavLink, Outlet } from 'react-router-dom';
import { useSettings } from '../context/SettingsContext';
import { usePins } from '../context/PinsContext';

const LINKS = [
  { to: '/', label: 'Map' },
  { to: '/reports', label: 'Reports' },
  { to: '/about', label: 'About' },
];

export default function RootLayout() {
  const { scale, setScale } = useSettings();
  const { pinned } = usePins();

  return (
    <div className="min-h-screen bg-parchment-50 text-ink-800">
      <header className="flex items-center gap-4 border-b border-parchment-200 px-6 py-3">
        <span className="text-lg font-bold tracking-wide">Atlas Router</span>
        <nav className="flex gap-3 text-sm">
          {LINKS.map((link) => (
            <NavLink key={link.to} to={link.to} end className={({ isActive }) => (isActive ? 'font-semibold underline' : '')}>
              {link.label}
            </NavLink>
          ))}
        </nav>
        <span className="ml-auto text-xs text-ink-600">{pinned.length} pinned</span>
        <button
          type="button"
          onClick={() => setScale(scale === 'metric' ? 'imperial' : 'metric')}
          className="rounded border border-ink-600 px-2 text-xs"
        >
          {scale === 'metric' ? 'Use feet' : 'Use metres'}
        </button>
      </header>
      <main className="mx-auto max-w-2xl p-6">
        <Outlet />
      </main>
    </div>
  );
}
