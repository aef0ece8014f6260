import { createContext, useContext, useState, type ReactNode } from 'react';

type Units = 'km' | 'mi';

const UnitsContext = createContext<{ units: Units; setUnits: (units: Units) => void }>({
  units: 'km',
  setUnits: () => {},
});

export function UnitsProvider({ children }: { children: ReactNode }) {
  const [units, setUnits] = useState<Units>('km');
  return <UnitsContext.Provider value={{ units, setUnits }}>{children}</UnitsContext.Provider>;
}

export const useUnits = () => useContext(UnitsContext);
