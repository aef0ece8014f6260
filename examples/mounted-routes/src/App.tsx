import { Link } from 'react-router-dom';
import AppRoutes from './AppRoutes';
import { useReader } from './context/ReaderContext';

export default function App() {
  const { large } = useReader();

  return (
    <div className={`flex min-h-screen flex-col ${large ? 'text-lg' : 'text-base'}`}>
      <header className="flex items-center gap-4 bg-moss-600 px-6 py-3 text-white">
        <Link to="/" className="font-bold">Ridgeline Guides</Link>
        <nav className="flex gap-3 text-sm">
          <Link to="/guides">Guides</Link>
          <Link to="/account">Account</Link>
        </nav>
      </header>
      <main className="mx-auto w-full max-w-2xl flex-1 p-6">
        <AppRoutes />
      </main>
      <footer className="border-t border-moss-600/30 px-6 py-3 text-sm">Trail notes are checked every spring.</footer>
    </div>
  );
}
