import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { RouterProvider } from 'react-router-dom';
import { SettingsProvider } from './context/SettingsContext';
import { PinsProvider } from './context/PinsContext';
import { router } from './router';
import './index.css';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <SettingsProvider>
      <PinsProvider>
        <RouterProvider router={router} />
      </PinsProvider>
    </SettingsProvider>
  </StrictMode>,
);
