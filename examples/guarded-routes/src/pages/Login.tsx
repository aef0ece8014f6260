import { useState, type FormEvent } from 'react';
import { useNavigate } from 'react-router';
import { PATHS } from '../constants/paths';
import { useMember } from '../context/MemberContext';

export default function Login() {
  const { signIn } = useMember();
  const navigate = useNavigate();
  const [name, setName] = useState('');

  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    signIn(name || 'Guest baker');
    navigate(PATHS.PROFILE);
  };

  return (
    <form onSubmit={onSubmit}>
      <h1>Sign in with your member card</h1>
      <label>
        Name <input value={name} onChange={(event) => setName(event.target.value)} />
      </label>
      <button type="submit">Sign in</button>
    </form>
  );
}
