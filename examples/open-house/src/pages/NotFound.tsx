export default function NotFound({ onOpenBooking }: { onOpenBooking: (homeId: string) => void }) {
  return (
    <main>
      <h1>This address is off the map</h1>
      <button onClick={() => onOpenBooking('mill')}>Book the Old Mill House instead</button>
    </main>
  );
}
