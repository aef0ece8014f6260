import { Link, useParams } from 'react-router'
import { findFlight } from '../flights.ts'

export default function FlightPage() {
  const { flightId } = useParams()
  const flight = findFlight(flightId)

  if (!flight) {
    return <p>No flight was logged under {flightId}.</p>
  }
  return (
    <article>
      <h1>{flight.beach}</h1>
      <p>
        {flight.kite}, wind {flight.windKnots} knots.
      </p>
      <p>{flight.note}</p>
      <Link to="/">Back to the log</Link>
    </article>
  )
}
