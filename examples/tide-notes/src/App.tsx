import { lazy, Suspense } from 'react';
import { BrowserRouter, Route, Routes } from 'react-router';
import { ThemeProvider } from './contexts/ThemeContext';
import Shell from './components/Shell';
import AdminLayout from './components/AdminLayout';
import Index from './pages/Index';
import Notes from './pages/Notes';
import NoteDetail from './pages/NoteDetail';
import Overview from './pages/admin/Overview';
import Users from './pages/admin/Users';
import NotFound from './pages/NotFound';

const Stats = lazy(() => import('./pages/Stats'));

export default function App() {
  return (
    <ThemeProvider>
      <BrowserRouter>
        <Routes>
          <Route element={<Shell />}>
            <Route index element={<Index />} />
            <Route path="notes" element={<Notes />} />
            <Route path="notes/:noteId" element={<NoteDetail />} />
            <Route
              path="stats"
              element={
                <Suspense fallback={<p>Counting tags…</p>}>
                  <Stats />
                </Suspense>
              }
            />
            <Route path="admin" element={<AdminLayout />}>
              <Route index element={<Overview />} />
              <Route path="users" element={<Users />} />
            </Route>
            <Route path="*" element={<NotFound />} />
          </Route>
        </Routes>
      </BrowserRouter>
    </ThemeProvider>
  );
}
