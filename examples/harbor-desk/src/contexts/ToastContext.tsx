import { createContext, useCallback, useContext, useState, type ReactNode } from 'react';

interface ToastValue {
  messages: string[];
  notify: (message: string) => void;
}

const ToastContext = createContext<ToastValue | null>(null);

export function ToastProvider({ children }: { children: ReactNode }) {
  const [messages, setMessages] = useState<string[]>([]);
  const notify = useCallback((message: string) => {
    setMessages((current) => [...current, message]);
    setTimeout(() => setMessages((current) => current.slice(1)), 3000);
  }, []);
  return <ToastContext.Provider value={{ messages, notify }}>{children}</ToastContext.Provider>;
}

export function useToast() {
  const value = useContext(ToastContext);
  if (!value) throw new Error('useToast must be used inside ToastProvider');
  return value;
}
