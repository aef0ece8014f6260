import { homes } from '../data/homes';

export default function HomesPage({ onBook }: { onBook: (homeId: string) => void }) {
  return (
    <main>
      <h1>Every home on our books</h1>
      {homes.map((home) => (
        <p key={home.id}>
          {home.name} <button onClick={() => onBook(home.id)}>Book {home.name}</button>
        </p>
      ))}
    </main>
  );
}
