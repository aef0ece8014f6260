import type { ReactNode } from 'react';
import { Navigate } from 'react-router-dom';
import { useDesk } from '../contexts/DeskContext';

/** Only a signed-in operator reaches what it wraps. */
export default function RequireOperator({ children }: { children: ReactNode }) {
  const { operator } = useDesk();
  if (!operator) return <Navigate to="/" replace />;
  return <>{children}</>;
}
