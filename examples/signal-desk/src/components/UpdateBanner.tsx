import { useEffect, useState } from 'react';
import { registerSW } from 'virtual:pwa-register';

/** Registers the desk's service worker and says where it stands. */
export default function UpdateBanner() {
  const [status, setStatus] = useState('Checking the offline cache');
  useEffect(() => {
    registerSW({
      immediate: true,
      onOfflineReady: () => setStatus('Ready to work offline'),
      onNeedRefresh: () => setStatus('A new version is waiting'),
      onRegisteredSW: () => setStatus('Offline cache registered'),
      onRegisterError: () => setStatus('Offline cache unavailable'),
    });
  }, []);
  return <p className="text-xs text-slate-500">{status}</p>;
}
