import { Link } from 'react-router-dom';

export default function RouteError() {
  return (
    <section className="p-10 text-center">
      <h1 className="text-2xl font-bold">The compass spun</h1>
      <p className="mt-2">Something broke while drawing this sheet.</p>
      <Link to="/" className="underline">Back to the map</Link>
    </section>
  );
}
