import { Helmet } from 'react-helmet-async';
import { Link } from 'react-router-dom';

export default function NotFound() {
  return (
    <>
      <Helmet>
        <title>Not found | Harbor Desk</title>
      </Helmet>
      <h1 className="text-2xl font-bold">This berth is empty</h1>
      <Link to="/" className="underline">Back to the dashboard</Link>
    </>
  );
}
