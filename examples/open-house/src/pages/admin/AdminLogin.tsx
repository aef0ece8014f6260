export default function AdminLogin() {
  return (
    <main>
      <h1>Sign in to manage listings</h1>
      <p>Staff only.</p>
    </main>
  );
}
