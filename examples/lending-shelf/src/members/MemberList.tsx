const MEMBERS = ['Idris Fenwick', 'Maren Holt', 'Tobiah Quill'];

export default function MemberList() {
  return (
    <ul>
      {MEMBERS.map((name) => (
        <li key={name}>{name}</li>
      ))}
    </ul>
  );
}
