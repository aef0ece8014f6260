// The Next.js majors a migration can target. Kept apart from the package.json rewrite so the command
// line can check `--next` without loading the migration.

/** Next 16 is the line create-next-app starts on; 15 is kept for apps that cannot move yet. */
export const NEXT_MAJORS = [15, 16] as const;

export type NextMajor = (typeof NEXT_MAJORS)[number];

export const CURRENT_NEXT_MAJOR: NextMajor = 16;

/** The major named on the command line, or undefined when it is not one the migration knows. */
export function parseNextMajor(text: string): NextMajor | undefined {
  const major = /^\d+$/.test(text.trim()) ? Number(text.trim()) : NaN;
  return NEXT_MAJORS.find((known) => known === major);
}
