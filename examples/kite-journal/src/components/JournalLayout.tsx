import { NavLink, Outlet } from 'react-router'
import kiteUrl from '../assets/kite.svg'

const journalName: string = import.meta.env.VITE_JOURNAL_NAME

export default function JournalLayout() {
  return (
    <div className="journal">
      <header className="masthead">
        <img src={kiteUrl} width="48" height="48" alt="A red diamond kite" />
        <p className="journal-name">{journalName}</p>
        <nav>
          <NavLink to="/" end>
            Log
          </NavLink>
          <NavLink to="/weather">Weather</NavLink>
        </nav>
      </header>
      <main>
        <Outlet />
      </main>
    </div>
  )
}
