import { Link } from 'react-router';

export default function NotFound() {
  return (
    <section className="py-16 text-center">
      <h1 className="font-display text-3xl">Lost at sea</h1>
      <Link to="/" className="underline">Back to the harbour</Link>
    </section>
  );
}
