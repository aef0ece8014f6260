import { createContext, useContext, useState, type ReactNode } from 'react';

const GLAZES = ['celadon', 'tenmoku', 'shino'] as const;
export type Glaze = (typeof GLAZES)[number];

interface GlazeValue {
  glaze: Glaze;
  cycle: () => void;
}

const GlazeContext = createContext<GlazeValue>({ glaze: 'celadon', cycle: () => {} });

function GlazeProvider({ children }: { children: ReactNode }) {
  const [glaze, setGlaze] = useState<Glaze>('celadon');
  const cycle = () => setGlaze((current) => GLAZES[(GLAZES.indexOf(current) + 1) % GLAZES.length]);
  return <GlazeContext.Provider value={{ glaze, cycle }}>{children}</GlazeContext.Provider>;
}

export const useGlaze = () => useContext(GlazeContext);

export function AppProviders({ children }: { children: ReactNode }) {
  return <GlazeProvider>{children}</GlazeProvider>;
}
