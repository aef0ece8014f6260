const EDITORS = ['Maren Holt', 'Idris Vale', 'Kai Osei'];

export default function Users() {
  return (
    <div>
      <h2 className="text-lg font-semibold">Editors</h2>
      <ul className="list-disc pl-5">
        {EDITORS.map((name) => (
          <li key={name}>{name}</li>
        ))}
      </ul>
    </div>
  );
}
