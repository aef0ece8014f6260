export const PATHS = {
  HOME: '/',
  LOGIN: '/login',
  PROFILE: '/profile',
  ORDERS: '/orders',
} as const;
