import { Link } from 'react-router-dom';

export default function Header() {
  return (
    <header>
      <strong>Open House</strong>
      <Link to="/">Home</Link>
      <Link to="/homes">Homes</Link>
      <Link to="/agents">Agents</Link>
      <Link to="/admin">Admin</Link>
    </header>
  );
}
