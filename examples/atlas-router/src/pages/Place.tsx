import { Link, useParams } from 'react-router-dom';
import { findPlace } from '../data/places';
import { formatElevation, useSettings } from '../context/SettingsContext';
import { usePins } from '../context/PinsContext';

export default function Place() {
  const { placeId } = useParams();
  const { scale } = useSettings();
  const { pinned, toggle } = usePins();
  const place = findPlace(placeId);

  if (!place) {
    return (
      <p>
        No sheet shows a place called {placeId}. <Link to="/" className="underline">Back to the map</Link>
      </p>
    );
  }
  return (
    <article className="space-y-2">
      <h1 className="text-2xl font-bold">{place.name}</h1>
      <p>{place.summary}</p>
      <p className="text-sm text-ink-600">Elevation: {formatElevation(place.elevation, scale)}</p>
      <button type="button" onClick={() => toggle(place.id)} className="rounded bg-ink-800 px-3 py-1 text-sm text-parchment-50">
        {pinned.includes(place.id) ? 'Unpin' : 'Pin'} this place
      </button>
    </article>
  );
}
