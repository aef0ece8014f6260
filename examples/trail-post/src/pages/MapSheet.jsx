import { useLocation } from 'react-router-dom'

export default function MapSheet() {
  const { pathname } = useLocation()
  const sheet = pathname.replace(/^\/maps\/?/, '') || 'overview'

  return (
    <section>
      <h1>Map sheets</h1>
      <p>Showing sheet: {sheet.split('/').join(' / ')}</p>
    </section>
  )
}
