import { lazy } from 'react';
import type { RouteObject } from 'react-router';
import { PATHS } from '../constants/paths';
import Profile from '../pages/Profile';

const Orders = lazy(() => import('../pages/Orders'));
const OrderDetail = lazy(() => import('../pages/OrderDetail'));

export const memberRoutes: RouteObject[] = [
  { path: PATHS.PROFILE, element: <Profile /> },
  { path: PATHS.ORDERS, element: <Orders /> },
  { path: `${PATHS.ORDERS}/:orderId`, element: <OrderDetail /> },
];
