import type { ReactNode } from 'react';
import { deskName } from '../config';
import { CHANNELS } from '../data/channels';
import DeskTab from './DeskTab';
import UpdateBanner from './UpdateBanner';

export default function Shell({ children }: { children: ReactNode }) {
  const unread = CHANNELS.reduce((sum, channel) => sum + channel.unread, 0);
  return (
    <div className="min-h-screen">
      <header className="flex items-center gap-4 border-b px-6 py-3">
        <span className="text-lg font-semibold">{deskName}</span>
        <nav className="flex gap-2">
          <DeskTab to="/" end label="Inbox" count={unread} />
          <DeskTab to="/settings" label="Settings" />
        </nav>
        <div className="ml-auto">
          <UpdateBanner />
        </div>
      </header>
      <main className="mx-auto max-w-3xl p-6">{children}</main>
    </div>
  );
}
