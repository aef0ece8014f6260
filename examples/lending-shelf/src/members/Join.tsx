import { useState } from 'react';

export default function Join() {
  const [name, setName] = useState('');
  return (
    <form onSubmit={(event) => event.preventDefault()}>
      <p>Leave your name on the card by the door.</p>
      <input value={name} onChange={(event) => setName(event.target.value)} placeholder="Your name" />
    </form>
  );
}
