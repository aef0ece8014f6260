/** The counters of one run, printed in its closing report. */
export interface MigrationStats {
  filesProcessed: number;
  componentsTransformed: number;
  routesMigrated: number;
  providersSetup: number;
  cssFilesCombined: number;
  clientDirectives: number;
  seoMigrated: boolean;
  manualReviewNeeded: string[];
  /** Files the transforms failed on, each as `file: reason`; the run ends with a failing status. */
  failures: string[];
}

export function createMigrationStats(routesMigrated: number): MigrationStats {
  return {
    filesProcessed: 0,
    componentsTransformed: 0,
    routesMigrated,
    providersSetup: 0,
    cssFilesCombined: 0,
    clientDirectives: 0,
    seoMigrated: false,
    manualReviewNeeded: [],
    failures: [],
  };
}
