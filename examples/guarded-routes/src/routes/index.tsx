import type { RouteObject } from 'react-router';
import RequireMember from '../components/RequireMember';
import { publicRoutes } from './public';
import { memberRoutes } from './member';

export const routes: RouteObject[] = [
  ...publicRoutes,
  ...memberRoutes.map((route) => ({ ...route, element: <RequireMember>{route.element}</RequireMember> })),
];
