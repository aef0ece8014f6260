import { NOTES } from '../data/notes';

// Loaded on demand: the tag counts are the only thing here most visitors never open.
export default function Stats() {
  const counts = new Map<string, number>();
  for (const tag of NOTES.flatMap((note) => note.tags)) counts.set(tag, (counts.get(tag) ?? 0) + 1);

  return (
    <section>
      <h1 className="font-display text-2xl">Tag statistics</h1>
      <dl className="mt-4 grid grid-cols-2 gap-2">
        {[...counts].map(([tag, count]) => (
          <div key={tag} className="contents">
            <dt>{tag}</dt>
            <dd>{count}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
