import { useState } from 'react';
import { Helmet } from 'react-helmet-async';
import { prefs, savePrefs } from '../lib/prefs-store';
import { useToast } from '../contexts/ToastContext';

export default function Settings() {
  const [compact, setCompact] = useState(prefs.compact);
  const { notify } = useToast();

  return (
    <>
      <Helmet>
        <title>Settings | Harbor Desk</title>
      </Helmet>
      <h1 className="text-2xl font-bold">Desk settings</h1>
      <label className="mt-4 flex items-center gap-2">
        <input
          type="checkbox"
          checked={compact}
          onChange={(event) => {
            setCompact(event.target.checked);
            savePrefs({ compact: event.target.checked });
            notify('Settings saved');
          }}
        />
        Compact ticket list
      </label>
    </>
  );
}
