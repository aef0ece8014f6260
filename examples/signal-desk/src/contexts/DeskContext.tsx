import { createContext, useContext, useState, type ReactNode } from 'react';

interface Desk {
  operator: string | null;
  muted: boolean;
  toggleMuted: () => void;
}

const DeskContext = createContext<Desk | null>(null);

export function DeskProvider({ children }: { children: ReactNode }) {
  const [muted, setMuted] = useState(false);
  const value: Desk = { operator: 'Mara Quill', muted, toggleMuted: () => setMuted((now) => !now) };
  return <DeskContext.Provider value={value}>{children}</DeskContext.Provider>;
}

export function useDesk(): Desk {
  const desk = useContext(DeskContext);
  if (!desk) throw new Error('useDesk needs a DeskProvider');
  return desk;
}
