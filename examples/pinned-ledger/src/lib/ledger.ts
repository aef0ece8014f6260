import { z } from 'zod';

const entrySchema = z.object({
  id: z.string().regex(/^[a-z0-9-]+$/),
  label: z.string().min(1),
  cents: z.number().int(),
  on: z.coerce.date(),
});

export type Entry = z.infer<typeof entrySchema>;

// Parsed once, as if it came from a file the user exported.
export const entries: Entry[] = z.array(entrySchema).parse([
  { id: 'rent-march', label: 'Rent for March', cents: -82000, on: '2024-03-01T12:00:00' },
  { id: 'salary-march', label: 'Salary', cents: 254000, on: '2024-03-25T12:00:00' },
  { id: 'bike-repair', label: 'Bike repair', cents: -4550, on: '2024-03-12T12:00:00' },
]);

export const balance = (list: Entry[]) => list.reduce((sum, entry) => sum + entry.cents, 0);

export const euros = (cents: number) => `${cents < 0 ? '−' : ''}€${(Math.abs(cents) / 100).toFixed(2)}`;
