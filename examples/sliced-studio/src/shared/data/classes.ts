export interface StudioClass {
  id: string;
  name: string;
  blurb: string;
  weeks: number;
}

export const CLASSES: StudioClass[] = [
  { id: 'first-wheel', name: 'First wheel', blurb: 'Centre, open and pull your first cylinder.', weeks: 6 },
  { id: 'raku-evenings', name: 'Raku evenings', blurb: 'Pull pots glowing from the kiln at dusk.', weeks: 4 },
  { id: 'slab-building', name: 'Slab building', blurb: 'Roll, cut and join flat clay into boxes and trays.', weeks: 5 },
];

export const findClass = (id: string | undefined) => CLASSES.find((item) => item.id === id);
