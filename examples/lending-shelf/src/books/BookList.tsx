import { Link } from 'react-router-dom';
import { BOOKS } from './catalogue';

export default function BookList() {
  return (
    <section>
      <h1>On the shelf</h1>
      <ul>
        {BOOKS.map((book) => (
          <li key={book.slug}>
            <Link to={`/books/${book.slug}`}>{book.title}</Link>
          </li>
        ))}
      </ul>
    </section>
  );
}
