import { Route, Routes } from 'react-router-dom';
import Home from './pages/Home';
import NotFound from './pages/NotFound';
import { bookRoutes } from './books/routes';
import { memberRoutes } from './members/routes';

// Each part of the shelf declares its own routes; this element puts them together.
export const routes = (
  <Routes>
    <Route path="/" element={<Home />} />
    {bookRoutes}
    {memberRoutes}
    <Route path="*" element={<NotFound />} />
  </Routes>
);
