
import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router-dom';
import { DeskProvider } from './contexts/DeskContext';
import Shell from './components/Shell';

// Every page loads on its first visit; so does the guard of the settings.
const Inbox = lazy(() => import('./pages/Inbox'));
const Channel = lazy(() => import('./pages/Channel'));
const Settings = lazy(() => import('./pages/Settings'));
const NotFound = lazy(() => import('./pages/NotFound'));
const RequireOperator = lazy(() => import('./components/RequireOperator'));

export default function App() {
  return (
    <DeskProvider>
      <BrowserRouter>
        <Shell>
          <Suspense fallback={<p>Tuning in…</p>}>
            <Routes>
              <Route path="/" element={<Inbox />} />
              <Route path="/channels/:channelId" element={<Channel />} />
              <Route
                path="/settings"
                element={
                  <RequireOperator>
                    <Settings />
                  </RequireOperator>
                }
              />
              <Route path="*" element={<NotFound />} />
            </Routes>
          </Suspense>
        </Shell>
      </BrowserRouter>
    </DeskProvider>
  );
}
