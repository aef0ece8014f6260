import { Link } from 'react-router-dom'
import hero from '../assets/hero.png'

export default function Home() {
  return (
    <section>
      <img src={hero} className="hero" width="170" height="179" alt="Layered hills" />
      <h1>Notices from the trail post</h1>
      <p>The heron hide reopens on Saturday. Mind the new stile at the quarry gate.</p>
      <Link to="/trails">See every trail</Link>
    </section>
  )
}
