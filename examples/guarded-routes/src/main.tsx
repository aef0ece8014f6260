import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { BrowserRouter } from 'react-router';
import { MemberProvider } from './context/MemberContext';
import App from './App';
import './index.css';

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <MemberProvider>
      <BrowserRouter>
        <App />
      </BrowserRouter>
    </MemberProvider>
  </StrictMode>,
);
