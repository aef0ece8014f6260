export default function NotFound() {
  return <h1 className="text-2xl font-semibold">No signal on this frequency</h1>;
}
