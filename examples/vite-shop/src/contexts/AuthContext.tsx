import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react';

export interface Customer {
  id: string;
  name: string;
  email: string;
}

interface AuthContextValue {
  customer: Customer | null;
  signIn: (email: string) => void;
  signOut: () => void;
}

const AuthContext = createContext<AuthContextValue | undefined>(undefined);

export function AuthProvider({ children }: { children: ReactNode }) {
  const [customer, setCustomer] = useState<Customer | null>(null);

  const signIn = useCallback((email: string) => {
    setCustomer({ id: 'c-1024', name: email.split('@')[0], email });
  }, []);
  const signOut = useCallback(() => setCustomer(null), []);

  const value = useMemo(() => ({ customer, signIn, signOut }), [customer, signIn, signOut]);
  return <AuthContext.Provider value={value}>{children}</AuthContext.Provider>;
}

export function useAuth(): AuthContextValue {
  const context = useContext(AuthContext);
  if (!context) throw new Error('useAuth must be used inside an AuthProvider');
  return context;
}
