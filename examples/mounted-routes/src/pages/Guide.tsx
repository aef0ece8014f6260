import { Link, useParams } from 'react-router-dom';
import { findGuide } from '../data/guides';

export default function Guide() {
  const { slug } = useParams();
  const guide = findGuide(slug);

  if (!guide) return <p>No guide is filed under {slug}.</p>;
  return (
    <article className="space-y-2">
      <h1 className="text-2xl font-bold">{guide.name}</h1>
      <p>{guide.summary}</p>
      <p className="text-sm">Distance: {guide.km} km</p>
      <Link to="/guides" className="underline">All guides</Link>
    </article>
  );
}
