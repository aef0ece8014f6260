import { createBrowserRouter } from 'react-router-dom';
import RootLayout from '../layouts/RootLayout';
import RouteError from '../components/RouteError';
import Home from '../pages/Home';
import About from '../pages/About';
import Place from '../pages/Place';
import NotFound from '../pages/NotFound';

export const router = createBrowserRouter([
  {
    path: '/',
    element: <RootLayout />,
    errorElement: <RouteError />,
    children: [
      { index: true, element: <Home /> },
      { path: 'about', Component: About },
      { path: 'reports', lazy: () => import('../pages/Reports') },
      { path: 'places/:placeId', element: <Place /> },
      { path: '*', element: <NotFound /> },
    ],
  },
]);
