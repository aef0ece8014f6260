import { createContext, useContext, useState, type ReactNode } from 'react';

interface Pins {
  pinned: string[];
  toggle: (placeId: string) => void;
}

const PinsContext = createContext<Pins | null>(null);

export function PinsProvider({ children }: { children: ReactNode }) {
  const [pinned, setPinned] = useState<string[]>([]);
  const toggle = (placeId: string) =>
    setPinned((current) => (current.includes(placeId) ? current.filter((id) => id !== placeId) : [...current, placeId]));
  return <PinsContext.Provider value={{ pinned, toggle }}>{children}</PinsContext.Provider>;
}

export function usePins() {
  const value = useContext(PinsContext);
  if (!value) throw new Error('usePins must be used inside PinsProvider');
  return value;
}
