import type { ReactNode } from 'react';
import { useGlaze } from './providers';

export default function Layout({ children }: { children: ReactNode }) {
  const { glaze, cycle } = useGlaze();

  return (
    <div className={`studio studio--${glaze}`}>
      <header className="studio__header">
        <a href="/" className="studio__brand">Clayroom Studio</a>
        <nav className="studio__nav">
          <a href="/classes">Classes</a>
        </nav>
        <button type="button" className="studio__glaze" onClick={cycle}>
          Glaze: {glaze}
        </button>
      </header>
      <main className="studio__main">{children}</main>
      <footer className="studio__footer">Open studio on Thursdays from six.</footer>
    </div>
  );
}
