import AgentsFrame from '../../components/AgentsFrame';

export default function AgentsSection() {
  return <AgentsFrame title="Our agents" />;
}
