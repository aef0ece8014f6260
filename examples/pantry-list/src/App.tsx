import { lazy, Suspense } from 'react';
import { BrowserRouter, NavLink, Route, Routes } from 'react-router-dom';
import { PantryProvider } from './components/PantryContext';
import { PantryPage } from './pages/Pantry';
import Recipes from './pages/recipes/RecipeList';

const Recipe = lazy(() => import('./pages/recipes/Recipe'));

const linkClass = ({ isActive }: { isActive: boolean }) => (isActive ? 'font-bold text-basil-600' : 'text-stone-500');

export default function App() {
  return (
    <PantryProvider>
      <BrowserRouter>
        <nav className="flex gap-4 border-b px-6 py-3">
          <NavLink to="/" end className={linkClass}>Pantry</NavLink>
          <NavLink to="/recipes" className={linkClass}>Recipes</NavLink>
        </nav>
        <main className="mx-auto max-w-xl p-6">
          <Routes>
            <Route path="/" element={<PantryPage />} />
            <Route path="/recipes" element={<Recipes />} />
            <Route
              path="/recipes/:slug"
              element={
                <Suspense fallback={<p>Opening the cookbook…</p>}>
                  <Recipe />
                </Suspense>
              }
            />
          </Routes>
        </main>
      </BrowserRouter>
    </PantryProvider>
  );
}
