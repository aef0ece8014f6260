import type { ReactNode } from 'react';

export function Card({ title, children }: { title: ReactNode; children?: ReactNode }) {
  return (
    <div className="card">
      <h2 className="card__title">{title}</h2>
      {children}
    </div>
  );
}
