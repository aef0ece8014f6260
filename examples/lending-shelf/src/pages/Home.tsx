export default function Home() {
  return (
    <section>
      <h1>Borrow a book, bring it back when you are done.</h1>
      <p>The shelf in the hall holds {3} books this week.</p>
    </section>
  );
}
