const REPORTS = [
  { id: 'r-17', place: 'Owlstone Pass', note: 'Cairn rebuilt after the spring thaw.' },
  { id: 'r-18', place: 'Marrow Fen', note: 'Boardwalk closed between the two sluices.' },
];

export function Component() {
  return (
    <section>
      <h1 className="text-2xl font-bold">Survey reports filed this season</h1>
      <ul className="mt-4 list-disc pl-5">
        {REPORTS.map((report) => (
          <li key={report.id}>
            <strong>{report.place}</strong>: {report.note}
          </li>
        ))}
      </ul>
    </section>
  );
}

Component.displayName = 'Reports';
