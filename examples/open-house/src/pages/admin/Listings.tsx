import { homes } from '../../data/homes';

export default function Listings() {
  return <h1>{homes.length} listings live</h1>;
}
