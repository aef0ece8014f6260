export interface Note {
  id: string;
  title: string;
  body: string;
  tags: string[];
}

export const NOTES: Note[] = [
  { id: 'spring-tides', title: 'Spring tides', body: 'Highest highs and lowest lows, twice a month.', tags: ['moon'] },
  { id: 'neap-tides', title: 'Neap tides', body: 'The sun and moon pull at right angles; the range is small.', tags: ['moon', 'sun'] },
  { id: 'slack-water', title: 'Slack water', body: 'The short calm when the stream turns.', tags: ['boats'] },
];

export const findNote = (id: string | undefined) => NOTES.find((note) => note.id === id);
