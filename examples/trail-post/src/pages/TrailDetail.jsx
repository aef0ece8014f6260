import { useNavigate, useParams } from 'react-router-dom'
import { findTrail } from '../data/trails.js'

export default function TrailDetail() {
  const { slug } = useParams()
  const navigate = useNavigate()
  const trail = findTrail(slug)

  if (!trail) return <h1>No trail is waymarked as {slug}</h1>

  return (
    <article>
      <h1>{trail.name}</h1>
      <p>{trail.note}</p>
      <p>Distance: {trail.km} km</p>
      <button type="button" onClick={() => navigate('/trails')}>
        Back to the trail list
      </button>
    </article>
  )
}
