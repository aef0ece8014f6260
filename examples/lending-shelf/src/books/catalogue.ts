export interface Book {
  slug: string;
  title: string;
  blurb: string;
}

export const BOOKS: Book[] = [
  { slug: 'quiet-harbour', title: 'The Quiet Harbour', blurb: 'A lighthouse keeper counts the boats that never come.' },
  { slug: 'salt-and-ash', title: 'Salt and Ash', blurb: 'Two cooks share one kitchen and no recipes.' },
  { slug: 'northbound', title: 'Northbound', blurb: 'A night train, a lost ticket and a long way home.' },
];
