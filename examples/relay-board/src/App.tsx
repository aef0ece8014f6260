import { lazy, Suspense } from 'react';
import { BrowserRouter, Link, Route, Routes } from 'react-router-dom';
import { UnitsProvider } from './components/UnitsContext';
import TeamLayout from './components/TeamLayout';
import Home from './pages/Home';
import Members from './pages/teams/Members';

const Schedule = lazy(() => import('./pages/teams/Schedule').then((module) => ({ default: module.Schedule })));
const Settings = lazy(() => import('./pages/Settings'));

export default function App() {
  return (
    <UnitsProvider>
      <BrowserRouter>
        <header className="border-b bg-baton-400/20 px-6 py-3">
          <Link to="/" className="font-bold">Relay Board</Link>
          <Link to="/settings" className="ml-4 text-sm">Settings</Link>
        </header>
        <main className="mx-auto max-w-2xl p-6">
          <Suspense fallback={<p>Loading…</p>}>
            <Routes>
              <Route path="/" element={<Home />} />
              <Route path="/teams/:teamId" element={<TeamLayout />}>
                <Route index element={<Members />} />
                <Route path="schedule" element={<Schedule />} />
              </Route>
              <Route path="/settings" element={<Settings />} />
            </Routes>
          </Suspense>
        </main>
      </BrowserRouter>
    </UnitsProvider>
  );
}
