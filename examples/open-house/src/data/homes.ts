export interface Home {
  id: string;
  name: string;
  street: string;
  featured: boolean;
}

export const homes: Home[] = [
  { id: 'elm', name: 'The Elm Cottage', street: '4 Elm Row', featured: true },
  { id: 'quay', name: 'Quayside Loft', street: '17 Harbour Quay', featured: true },
  { id: 'mill', name: 'Old Mill House', street: '2 Mill Lane', featured: false },
];

export const agents = [
  { id: 'ines', name: 'Ines Marlow', area: 'Harbour side' },
  { id: 'tobias', name: 'Tobias Penn', area: 'Old town' },
];
