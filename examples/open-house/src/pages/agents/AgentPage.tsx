import { useParams } from 'react-router-dom';
import { agents } from '../../data/homes';

export default function AgentPage() {
  const { agentId } = useParams();
  const agent = agents.find((candidate) => candidate.id === agentId);
  if (!agent) return <p>No such agent</p>;
  return (
    <article>
      <h3>{agent.name}</h3>
      <p>Knows every street of the {agent.area}.</p>
    </article>
  );
}
