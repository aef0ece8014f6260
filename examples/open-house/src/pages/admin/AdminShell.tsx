import { Outlet } from 'react-router-dom';

export default function AdminShell() {
  return (
    <div>
      <p>Admin area</p>
      <Outlet />
    </div>
  );
}
