import { useOutletContext } from 'react-router-dom';
import type { TeamOutletContext } from '../../components/TeamLayout';
import { useUnits } from '../../components/UnitsContext';

const KM_PER_MILE = 1.609344;

export function Schedule() {
  const { team } = useOutletContext<TeamOutletContext>();
  const { units } = useUnits();
  const show = (km: number) => (units === 'km' ? `${km} km` : `${(km / KM_PER_MILE).toFixed(1)} mi`);

  return (
    <ol className="list-decimal pl-5">
      {team.legs.map((leg) => (
        <li key={leg.runner}>
          {leg.runner} runs {show(leg.distanceKm)}
        </li>
      ))}
    </ol>
  );
}
