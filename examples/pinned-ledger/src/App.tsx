import { BrowserRouter, Link, Route, Routes } from 'react-router-dom';
import Entries from './pages/Entries';
import Entry from './pages/Entry';

export default function App() {
  return (
    <BrowserRouter>
      <header className="border-b px-6 py-3">
        <Link to="/" className="font-semibold">Household ledger</Link>
      </header>
      <main className="mx-auto max-w-lg p-6">
        <Routes>
          <Route path="/" element={<Entries />} />
          <Route path="/entries/:id" element={<Entry />} />
          <Route path="*" element={<p>No such page in the ledger.</p>} />
        </Routes>
      </main>
    </BrowserRouter>
  );
}
