import type { Home } from '../data/homes';

interface HomePageProps {
  featured: Home[];
  onOpenBooking: (homeId: string) => void;
}

export default function HomePage({ featured, onOpenBooking }: HomePageProps) {
  return (
    <main>
      <h1>Open house this weekend</h1>
      <ul>
        {featured.map((home) => (
          <li key={home.id}>
            {home.name}, {home.street}{' '}
            <button onClick={() => onOpenBooking(home.id)}>Book a viewing of {home.name}</button>
          </li>
        ))}
      </ul>
    </main>
  );
}
