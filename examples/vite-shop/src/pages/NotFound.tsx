import { Helmet } from 'react-helmet-async';
import { Link, useLocation } from 'react-router-dom';

export default function NotFound() {
  const location = useLocation();

  return (
    <div className="py-16 text-center">
      <Helmet>
        <title>Page not found | Fern &amp; Kettle</title>
      </Helmet>
      <h1 className="text-3xl font-bold">Nothing brewing here</h1>
      <p className="mt-2 text-gray-600">
        No page lives at <code>{location.pathname}</code>.
      </p>
      <Link to="/" className="mt-6 inline-block underline">
        Back to the shop front
      </Link>
    </div>
  );
}
