import type { RouteObject } from 'react-router';
import { PATHS } from '../constants/paths';
import Home from '../pages/Home';
import Login from '../pages/Login';
import NotFound from '../pages/NotFound';

export const publicRoutes: RouteObject[] = [
  { path: PATHS.HOME, element: <Home /> },
  { path: PATHS.LOGIN, element: <Login /> },
  { path: '*', element: <NotFound /> },
];
