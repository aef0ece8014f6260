import { NavLink, type NavLinkProps } from 'react-router-dom';

type DeskTabProps = Omit<NavLinkProps, 'className' | 'children'> & { label: string; count?: number };

/** A tab of the desk's navigation, with its unread count. */
export default function DeskTab({ label, count = 0, ...link }: DeskTabProps) {
  return (
    <NavLink {...link} className={({ isActive }) => (isActive ? 'rounded bg-slate-800 px-3 py-1 text-white' : 'px-3 py-1')}>
      {label}
      {count > 0 ? ` (${count})` : null}
    </NavLink>
  );
}
