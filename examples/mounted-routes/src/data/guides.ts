export interface TrailGuide {
  slug: string;
  name: string;
  summary: string;
  km: number;
}

export const GUIDES: TrailGuide[] = [
  { slug: 'saddle-loop', name: 'Saddle Loop', summary: 'A gentle loop over the grassy saddle.', km: 7 },
  { slug: 'heron-ridge', name: 'Heron Ridge', summary: 'A long ridge walk with a scramble at the end.', km: 16 },
  { slug: 'quarry-steps', name: 'Quarry Steps', summary: 'Old stone steps up through the beech wood.', km: 4 },
];

export const findGuide = (slug: string | undefined) => GUIDES.find((guide) => guide.slug === slug);
