export const trails = [
  { slug: 'heron-loop', name: 'Heron Loop', km: 6.5, note: 'Flat going along the reed beds; boots will get wet after rain.' },
  { slug: 'quarry-steps', name: 'Quarry Steps', km: 9, note: 'Two hundred stone steps up the old quarry face, then a long ridge back.' },
  { slug: 'beacon-climb', name: 'Beacon Climb', km: 14, note: 'A full day to the beacon and down by the drovers road.' },
]

export function findTrail(slug) {
  return trails.find((trail) => trail.slug === slug)
}
