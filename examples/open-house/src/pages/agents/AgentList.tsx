import { Link } from 'react-router-dom';
import { agents } from '../../data/homes';

export default function AgentList() {
  return (
    <ul>
      {agents.map((agent) => (
        <li key={agent.id}>
          <Link to={`/agents/${agent.id}`}>{agent.name}</Link>
        </li>
      ))}
    </ul>
  );
}
