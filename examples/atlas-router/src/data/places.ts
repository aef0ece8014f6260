export interface Place {
  id: string;
  name: string;
  summary: string;
  elevation: number;
}

export const PLACES: Place[] = [
  { id: 'brindle-cove', name: 'Brindle Cove', summary: 'A sheltered inlet under slate cliffs.', elevation: 4 },
  { id: 'owlstone-pass', name: 'Owlstone Pass', summary: 'A high notch where the old drove road crosses.', elevation: 812 },
  { id: 'marrow-fen', name: 'Marrow Fen', summary: 'Reed beds that flood every second winter.', elevation: 11 },
];

export const findPlace = (id: string | undefined) => PLACES.find((place) => place.id === id);
