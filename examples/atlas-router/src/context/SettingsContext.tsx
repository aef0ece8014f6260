import { createContext, useContext, useState, type ReactNode } from 'react';

export type Scale = 'metric' | 'imperial';

interface Settings {
  scale: Scale;
  setScale: (scale: Scale) => void;
}

const SettingsContext = createContext<Settings>({ scale: 'metric', setScale: () => {} });

export function SettingsProvider({ children }: { children: ReactNode }) {
  const [scale, setScale] = useState<Scale>('metric');
  return <SettingsContext.Provider value={{ scale, setScale }}>{children}</SettingsContext.Provider>;
}

export const useSettings = () => useContext(SettingsContext);

export function formatElevation(metres: number, scale: Scale): string {
  return scale === 'metric' ? `${metres} m` : `${Math.round(metres * 3.28084)} ft`;
}
