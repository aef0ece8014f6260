export type Status = 'open' | 'closed';

export interface Ticket {
  id: string;
  subject: string;
  status: Status;
  priority: 'normal' | 'high';
}

export const TICKETS: Ticket[] = [
  { id: 'HD-101', subject: 'Crane 4 reports a stuck brake', status: 'open', priority: 'high' },
  { id: 'HD-102', subject: 'Berth schedule export is empty', status: 'open', priority: 'normal' },
  { id: 'HD-097', subject: 'Badge printer out of ribbon', status: 'closed', priority: 'normal' },
];
