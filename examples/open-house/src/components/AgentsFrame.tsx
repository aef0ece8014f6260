import { Outlet } from 'react-router-dom';

interface AgentsFrameProps {
  title: string;
}

// The section's frame: the agent pages render in its outlet.
export default function AgentsFrame({ title }: AgentsFrameProps) {
  return (
    <section>
      <h2>{title}</h2>
      <div className="agents">
        <Outlet />
      </div>
    </section>
  );
}
