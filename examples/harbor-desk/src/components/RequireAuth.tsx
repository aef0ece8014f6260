import type { ReactNode } from 'react';
import { Navigate, useLocation } from 'react-router-dom';
import { useAuth } from '../contexts/AuthContext';

export default function RequireAuth({ children }: { children: ReactNode }) {
  const { agent } = useAuth();
  const location = useLocation();
  if (!agent) return <Navigate to="/login" replace state={{ from: location.pathname }} />;
  return <>{children}</>;
}
