import { Link, Outlet, useLocation } from 'react-router-dom';
import { Tooltip, TooltipContent, TooltipTrigger } from './ui/tooltip';
import { useAuth } from '../contexts/AuthContext';

const NAV_LINKS = [
  { to: '/', label: 'Home' },
  { to: '/products', label: 'Shop' },
  { to: '/order-history', label: 'Orders' },
];

export default function Layout() {
  const { pathname } = useLocation();
  const { customer, signOut } = useAuth();

  return (
    <div className="min-h-screen flex flex-col">
      <header className="border-b bg-white">
        <nav className="mx-auto flex max-w-5xl items-center gap-6 px-4 py-3">
          <Link to="/" className="font-semibold text-fern-700">
            Fern &amp; Kettle
          </Link>
          {NAV_LINKS.map((link) => (
            <Link
              key={link.to}
              to={link.to}
              className={pathname === link.to ? 'text-fern-700 underline' : 'text-gray-600 hover:text-gray-900'}
            >
              {link.label}
            </Link>
          ))}
          {customer && (
            <Tooltip>
              <TooltipTrigger asChild>
                <button onClick={signOut} className="ml-auto text-sm text-gray-500">
                  {customer.name}
                </button>
              </TooltipTrigger>
              <TooltipContent>Sign out</TooltipContent>
            </Tooltip>
          )}
        </nav>
      </header>
      <main className="mx-auto w-full max-w-5xl flex-1 px-4 py-8">
        <Outlet />
      </main>
    </div>
  );
}
