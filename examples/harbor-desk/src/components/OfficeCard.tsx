// `location` here is the office's city, not the router's location.
interface OfficeCardProps {
  name: string;
  location: string;
}

export default function OfficeCard({ name, location }: OfficeCardProps) {
  return (
    <div className="panel">
      <p className="font-semibold">{name}</p>
      <p className="text-sm text-gray-600">{location}</p>
    </div>
  );
}
