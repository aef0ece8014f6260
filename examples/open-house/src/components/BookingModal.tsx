import type { Home } from '../data/homes';

interface BookingModalProps {
  home: Home;
  onClose: () => void;
}

export default function BookingModal({ home, onClose }: BookingModalProps) {
  return (
    <div className="modal" role="dialog">
      <div>
        <h2>Viewing booked at {home.name}</h2>
        <p>We will meet you at {home.street}.</p>
        <button onClick={onClose}>Close</button>
      </div>
    </div>
  );
}
