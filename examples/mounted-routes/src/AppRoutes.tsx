import { Route, Routes } from 'react-router-dom';
import Home from './pages/Home';
import Guides from './pages/Guides';
import Guide from './pages/Guide';
import AccountLayout from './pages/account/AccountLayout';
import Saved from './pages/account/Saved';
import Settings from './pages/account/Settings';
import NotFound from './pages/NotFound';

export default function AppRoutes() {
  return (
    <Routes>
      <Route index element={<Home />} />
      <Route path="guides" element={<Guides />} />
      <Route path="guides/:slug" element={<Guide />} />
      <Route path="account" element={<AccountLayout />}>
        <Route index element={<Saved />} />
        <Route path="settings" element={<Settings />} />
      </Route>
      <Route path="*" element={<NotFound />} />
    </Routes>
  );
}
