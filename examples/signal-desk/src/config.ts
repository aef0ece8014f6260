// What the desk reads from its environment, typed as the app expects it.
export const apiUrl: string = import.meta.env.VITE_API_URL;
export const deskName: string = import.meta.env.VITE_DESK_NAME;
export const region: 'eu' | 'us' = import.meta.env.VITE_REGION ?? 'eu';
