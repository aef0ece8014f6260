// Read once when the app loads; every screen shares the same object.
interface Prefs {
  compact: boolean;
}

const saved = localStorage.getItem('harbor-desk.prefs');

export const prefs: Prefs = saved ? (JSON.parse(saved) as Prefs) : { compact: false };

export function savePrefs(next: Prefs) {
  Object.assign(prefs, next);
  localStorage.setItem('harbor-desk.prefs', JSON.stringify(prefs));
}
