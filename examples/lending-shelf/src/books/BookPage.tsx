import { Link, useParams } from 'react-router-dom';
import { BOOKS } from './catalogue';

export default function BookPage() {
  const { slug } = useParams();
  const book = BOOKS.find((candidate) => candidate.slug === slug);
  if (!book) return <p>That book is out on loan to nobody we know.</p>;
  return (
    <article>
      <h1>{book.title}</h1>
      <p>{book.blurb}</p>
      <Link to="/books">All books</Link>
    </article>
  );
}
