import { Link } from 'react-router-dom'

export default function NotFound() {
  return (
    <section>
      <h1>This path is overgrown</h1>
      <Link to="/">Back to the notices</Link>
    </section>
  )
}
