import { Helmet } from 'react-helmet-async';
import OfficeCard from '../components/OfficeCard';

export function AboutPage() {
  return (
    <>
      <Helmet>
        <title>About | Harbor Desk</title>
      </Helmet>
      <h1 className="text-2xl font-bold">Who answers the tickets</h1>
      <div className="mt-4 grid grid-cols-2 gap-4">
        <OfficeCard name="Quay office" location="Rotterdam" />
        <OfficeCard name="Night desk" location="Antwerp" />
      </div>
    </>
  );
}
