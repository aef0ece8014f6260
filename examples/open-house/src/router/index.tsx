// The data router the app used before it moved to <Routes> in App.tsx; nothing imports it any more.
import { createBrowserRouter } from 'react-router-dom';
import AdminLogin from '../pages/admin/AdminLogin';
import Listings from '../pages/admin/Listings';

export const legacyRouter = createBrowserRouter([
  { path: '/admin', element: <AdminLogin /> },
  { path: '/admin/listings', element: <Listings /> },
]);
