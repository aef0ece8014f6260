import { Link, useParams } from 'react-router-dom';
import { Card } from '@shared/ui/Card';
import { findClass } from '@shared/data/classes';

export function ClassDetailPage() {
  const { classId } = useParams();
  const item = findClass(classId);

  if (!item) return <p>No class is called {classId}.</p>;
  return (
    <article>
      <Card title={item.name}>
        <p>{item.blurb}</p>
        <p>Runs for {item.weeks} weeks.</p>
      </Card>
      <Link to="/classes">All classes</Link>
    </article>
  );
}
