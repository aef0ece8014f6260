import { Link } from 'react-router-dom';
import { Card } from '@shared/ui/Card';
import { CLASSES } from '@shared/data/classes';

export function ClassesPage() {
  return (
    <section>
      <h1>Classes this term</h1>
      {CLASSES.map((item) => (
        <Card key={item.id} title={<Link to={`/classes/${item.id}`}>{item.name}</Link>}>
          <p>{item.weeks} weeks</p>
        </Card>
      ))}
    </section>
  );
}
