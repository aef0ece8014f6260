export type Flight = {
  id: string
  beach: string
  kite: string
  windKnots: number
  note: string
}

export const flights: readonly Flight[] = [
  { id: 'dune-ridge', beach: 'Dune Ridge', kite: 'Red diamond', windKnots: 14, note: 'Held steady above the marram grass for an hour.' },
  { id: 'gull-point', beach: 'Gull Point', kite: 'Box kite', windKnots: 22, note: 'Bridle snapped on the third gust; mended with spare line.' },
]

export function findFlight(id: string | undefined): Flight | undefined {
  return flights.find((flight) => flight.id === id)
}
