import { NavLink, Outlet } from 'react-router-dom'

const clubName = import.meta.env.VITE_CLUB_NAME

function navClass({ isActive }) {
  return isActive ? 'nav-link nav-link--here' : 'nav-link'
}

export default function Layout() {
  return (
    <div className="board">
      <header className="board-header">
        <span className="board-title">Trail Post</span>
        <nav>
          <NavLink to="/" end className={navClass}>
            Notices
          </NavLink>
          <NavLink to="/trails" className={navClass}>
            Trails
          </NavLink>
          <NavLink to="/maps/north/ridge" className={navClass}>
            Maps
          </NavLink>
        </nav>
      </header>
      <main>
        <Outlet />
      </main>
      <footer className="board-footer">Kept by the {clubName}</footer>
    </div>
  )
}
