import { useOutletContext } from 'react-router-dom';
import type { TeamOutletContext } from '../../components/TeamLayout';

export default function Members() {
  const { team } = useOutletContext<TeamOutletContext>();
  return (
    <ul className="list-disc pl-5">
      {team.members.map((member) => (
        <li key={member}>{member}</li>
      ))}
    </ul>
  );
}
