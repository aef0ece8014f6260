import { useState } from 'react';
import { Route, Routes } from 'react-router-dom';
import Header from './components/Header';
import BookingModal from './components/BookingModal';
import HomePage from './pages/HomePage';
import HomesPage from './pages/HomesPage';
import AgentsSection from './pages/agents/AgentsSection';
import AgentList from './pages/agents/AgentList';
import AgentPage from './pages/agents/AgentPage';
import AdminLogin from './pages/admin/AdminLogin';
import AdminShell from './pages/admin/AdminShell';
import Listings from './pages/admin/Listings';
import NotFound from './pages/NotFound';
import { homes } from './data/homes';

function App() {
  const [booking, setBooking] = useState<string | null>(null);
  const handleOpenBooking = (homeId: string) => setBooking(homeId);
  const featured = homes.filter((home) => home.featured);
  const bookedHome = homes.find((home) => home.id === booking);

  return (
    <div className="app">
      <Header />
      <Routes>
        <Route path="/" element={<HomePage featured={featured} onOpenBooking={handleOpenBooking} />} />
        <Route path="/homes" element={<HomesPage onBook={(id) => handleOpenBooking(id)} />} />
        <Route path="/agents" element={<AgentsSection />}>
          <Route index element={<AgentList />} />
          <Route path=":agentId" element={<AgentPage />} />
        </Route>
        <Route path="/admin" element={<AdminLogin />} />
        <Route path="/admin" element={<AdminShell />}>
          <Route path="listings" element={<Listings />} />
        </Route>
        <Route path="*" element={<NotFound onOpenBooking={handleOpenBooking} />} />
      </Routes>
      {bookedHome && <BookingModal home={bookedHome} onClose={() => setBooking(null)} />}
    </div>
  );
}

export default App;
