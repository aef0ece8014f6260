export default function About() {
  return (
    <section className="space-y-2">
      <h1 className="text-2xl font-bold">About the atlas</h1>
      <p>Drawn by hand from field notebooks kept since the first survey.</p>
    </section>
  );
}
