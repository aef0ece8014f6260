import { createContext, useContext, useState, type ReactNode } from 'react';

interface AuthValue {
  agent: string | null;
  signIn: (name: string) => void;
  signOut: () => void;
}

const AuthContext = createContext<AuthValue | null>(null);

export function AuthProvider({ children }: { children: ReactNode }) {
  const [agent, setAgent] = useState<string | null>(() => localStorage.getItem('harbor-desk.agent'));

  const signIn = (name: string) => {
    localStorage.setItem('harbor-desk.agent', name);
    setAgent(name);
  };
  const signOut = () => {
    localStorage.removeItem('harbor-desk.agent');
    setAgent(null);
  };

  return <AuthContext.Provider value={{ agent, signIn, signOut }}>{children}</AuthContext.Provider>;
}

export function useAuth() {
  const value = useContext(AuthContext);
  if (!value) throw new Error('useAuth must be used inside AuthProvider');
  return value;
}
