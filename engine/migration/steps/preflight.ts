import {
  analyzeProject,
  calculateMigrationTime,
  estimateManualEffort,
  getComplexityLevel,
  type ProjectAnalysis,
} from '../analysis.js';
import { printLines } from '../lib/print-lines.js';
import { analysisReportLines } from '../texts.js';

/** The source project measured before anything is written, with the figures its report prints. */
export interface Preflight {
  analysis: ProjectAnalysis;
  /** The estimated minutes of the automated run. */
  minutes: number;
}

/** Measures the source project and prints the analysis report through `write`. */
export async function runPreflight(source: string, write: (text: string) => void): Promise<Preflight> {
  const analysis = await analyzeProject(source);
  const minutes = calculateMigrationTime(analysis);
  printLines(
    analysisReportLines({
      routes: analysis.reactRouterComplexity.routeCount,
      contexts: analysis.contextProviders.length,
      cssFiles: analysis.cssFiles.length,
      seo: analysis.seoUsage,
      hooks: analysis.customHooks,
      components: analysis.componentComplexity.total,
      minutes,
      level: getComplexityLevel(analysis),
    }),
    write,
  );
  return { analysis, minutes };
}

/** The hours a hand migration of the project would take, for the value rows of both runs. */
export function manualHours(analysis: ProjectAnalysis): number {
  return estimateManualEffort(
    analysis.reactRouterComplexity,
    analysis.contextProviders.length,
    analysis.cssFiles.length,
    analysis.componentComplexity.total,
    analysis.seoUsage,
    analysis.customHooks,
  );
}
