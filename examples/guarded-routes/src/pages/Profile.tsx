import { useMember } from '../context/MemberContext';

export default function Profile() {
  const { member, signOut } = useMember();
  if (!member) return null;
  return (
    <section>
      <h1>{member.name}</h1>
      <p>Card {member.card}, a member since {member.joined}.</p>
      <button type="button" onClick={signOut}>Sign out</button>
    </section>
  );
}
