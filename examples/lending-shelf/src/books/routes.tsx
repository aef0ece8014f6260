import { Route } from 'react-router-dom';
import BookList from './BookList';
import BookPage from './BookPage';

export const bookRoutes = (
  <>
    <Route path="/books" element={<BookList />} />
    <Route path="/books/:slug" element={<BookPage />} />
  </>
);
