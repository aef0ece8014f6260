export interface Channel {
  id: string;
  name: string;
  summary: string;
  unread: number;
}

export const CHANNELS: Channel[] = [
  { id: 'ops', name: 'Operations', summary: 'Pager hand-offs and the overnight log.', unread: 3 },
  { id: 'launch', name: 'Launch room', summary: 'Countdown checks for the Thursday release.', unread: 0 },
  { id: 'support', name: 'Support queue', summary: 'Tickets waiting on a second look.', unread: 7 },
];

export const findChannel = (id: string | undefined) => CHANNELS.find((channel) => channel.id === id);
