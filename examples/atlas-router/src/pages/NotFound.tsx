import { Link } from 'react-router-dom';

export default function NotFound() {
  return (
    <section className="py-12 text-center">
      <h1 className="text-2xl font-bold">This corner of the map is blank</h1>
      <Link to="/" className="underline">Return to known ground</Link>
    </section>
  );
}
