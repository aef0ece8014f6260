import { NOTES } from '../../data/notes';

export default function Overview() {
  return <p>The archive holds {NOTES.length} published notes.</p>;
}
