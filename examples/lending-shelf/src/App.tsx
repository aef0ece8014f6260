import { Link } from 'react-router-dom';
import { routes } from './routes';

export default function App() {
  return (
    <>
      <header className="shelf-header">
        <Link to="/">Lending Shelf</Link>
        <nav>
          <Link to="/books">Books</Link>
          <Link to="/members">Members</Link>
        </nav>
      </header>
      <main>{routes}</main>
    </>
  );
}
