import type { ReactNode } from 'react';
import { Navigate } from 'react-router';
import { PATHS } from '../constants/paths';
import { useMember } from '../context/MemberContext';

export default function RequireMember({ children }: { children: ReactNode }) {
  const { member } = useMember();
  if (!member) return <Navigate to={PATHS.LOGIN} replace />;
  return <>{children}</>;
}
