import { Link } from 'react-router-dom';

export default function NotFound() {
  return (
    <section className="py-12 text-center">
      <h1 className="text-2xl font-bold">The trail ends here</h1>
      <Link to="/" className="underline">Back to the trailhead</Link>
    </section>
  );
}
