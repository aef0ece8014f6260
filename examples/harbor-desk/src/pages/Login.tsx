import { useState, type FormEvent } from 'react';
import { Helmet } from 'react-helmet-async';
import { useLocation, useNavigate } from 'react-router-dom';
import { useAuth } from '../contexts/AuthContext';
import { useToast } from '../contexts/ToastContext';

export default function Login() {
  const [name, setName] = useState('');
  const { signIn } = useAuth();
  const { notify } = useToast();
  const navigate = useNavigate();
  const from = (useLocation().state as { from?: string } | null)?.from ?? '/';

  const submit = (event: FormEvent) => {
    event.preventDefault();
    signIn(name);
    notify(`Signed in as ${name}`);
    navigate(from, { replace: true });
  };

  return (
    <form onSubmit={submit} className="panel mx-auto max-w-sm space-y-3">
      <Helmet>
        <title>Sign in | Harbor Desk</title>
      </Helmet>
      <h1 className="text-xl font-bold">Sign in to the desk</h1>
      <input value={name} onChange={(event) => setName(event.target.value)} placeholder="Your name" className="w-full rounded border px-2 py-1" />
      <button type="submit" className="rounded bg-harbor-600 px-4 py-1 text-white">Sign in</button>
    </form>
  );
}
