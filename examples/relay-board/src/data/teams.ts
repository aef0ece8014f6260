export interface Team {
  id: string;
  name: string;
  members: string[];
  legs: Array<{ runner: string; distanceKm: number }>;
}

export const TEAMS: Team[] = [
  {
    id: 'harriers',
    name: 'North Harriers',
    members: ['Ada Brook', 'Femi Lane', 'Rosa Quill'],
    legs: [
      { runner: 'Ada Brook', distanceKm: 5 },
      { runner: 'Femi Lane', distanceKm: 7.5 },
    ],
  },
  {
    id: 'gazelles',
    name: 'Canal Gazelles',
    members: ['Tom Reyes', 'Una Park'],
    legs: [{ runner: 'Una Park', distanceKm: 10 }],
  },
];

export const findTeam = (id: string | undefined) => TEAMS.find((team) => team.id === id);
