import { createContext, useContext, useState, type ReactNode } from 'react';

interface Reader {
  large: boolean;
  setLarge: (large: boolean) => void;
}

const ReaderContext = createContext<Reader>({ large: false, setLarge: () => {} });

export function ReaderProvider({ children }: { children: ReactNode }) {
  const [large, setLarge] = useState(false);
  return <ReaderContext.Provider value={{ large, setLarge }}>{children}</ReaderContext.Provider>;
}

export const useReader = () => useContext(ReaderContext);
