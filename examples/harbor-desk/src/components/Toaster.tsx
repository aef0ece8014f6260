import { useToast } from '../contexts/ToastContext';

export function Toaster() {
  const { messages } = useToast();
  return (
    <div className="fixed bottom-4 right-4 space-y-2" role="status">
      {messages.map((message, index) => (
        <p key={index} className="rounded bg-harbor-900 px-3 py-2 text-sm text-white">{message}</p>
      ))}
    </div>
  );
}
