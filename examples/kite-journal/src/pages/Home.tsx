import { useState } from 'react'
import { Link } from 'react-router'
import { flights, type Flight } from '../flights.ts'

function gustiest(list: readonly Flight[]): Flight {
  return list.reduce((best, flight) => (flight.windKnots > best.windKnots ? flight : best))
}

export default function Home() {
  const [showGustiest, setShowGustiest] = useState(false)

  return (
    <section>
      <h1>Every flight starts with a tug on the line.</h1>
      <ul>
        {flights.map((flight) => (
          <li key={flight.id}>
            <Link to={`/flights/${flight.id}`}>{flight.beach}</Link> with the {flight.kite.toLowerCase()}
          </li>
        ))}
      </ul>
      <button type="button" onClick={() => setShowGustiest(true)}>
        Find the gustiest day
      </button>
      {showGustiest && <p>Gustiest so far: {gustiest(flights).beach}</p>}
    </section>
  )
}
