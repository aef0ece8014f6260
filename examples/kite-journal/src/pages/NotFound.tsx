import { Link } from 'react-router'

export default function NotFound() {
  return (
    <section>
      <h1>This stretch of sky is empty</h1>
      <Link to="/">Back to the log</Link>
    </section>
  )
}
