import { Link } from 'react-router-dom'
import { trails } from '../data/trails.js'

export default function TrailList() {
  return (
    <section>
      <h1>Waymarked trails</h1>
      <ul className="trail-list">
        {trails.map((trail) => (
          <li key={trail.slug}>
            <Link to={`/trails/${trail.slug}`}>{trail.name}</Link> <span>{trail.km} km</span>
          </li>
        ))}
      </ul>
    </section>
  )
}
