import path from 'node:path';
import type { DryRunLogger } from '../migration/dry-run-logger.js';
import { writeGeneratedFile } from './lib/write-generated-file.js';
import {
  PROVIDERS_LEADING_IMPORT_LINES,
  QUERY_CLIENT_IMPORT_LINE,
  QUERY_CLIENT_PROVIDER,
  joinLines,
  providerImportLine,
  providersFileLines,
  rootLayoutLines,
} from './templates.js';
import type { ProviderInfo } from './types.js';

/** Writes src/app/layout.tsx, preceded by src/app/providers.tsx when the app has providers. */
export async function generateEnhancedLayout(
  targetDir: string,
  providers: ProviderInfo[] = [],
  dryRun = false,
  logger?: DryRunLogger,
): Promise<void> {
  const withProviders = providers.length > 0;
  if (withProviders) await generateProvidersFile(targetDir, providers, dryRun, logger);
  const layoutFile = path.join(targetDir, 'src', 'app', 'layout.tsx');
  await writeGeneratedFile(layoutFile, joinLines(rootLayoutLines(withProviders)), dryRun, logger);
}

/** Writes src/app/providers.tsx, the client component that wraps every page in the app's providers. */
export async function generateProvidersFile(
  targetDir: string,
  providers: ProviderInfo[] = [],
  dryRun = false,
  logger?: DryRunLogger,
): Promise<void> {
  // Every provider is imported by name; the query client's import comes last and names both classes.
  const importLines = new Set(PROVIDERS_LEADING_IMPORT_LINES);
  for (const { name, source } of providers) {
    if (name && source && name !== QUERY_CLIENT_PROVIDER) importLines.add(providerImportLine(name, source));
  }
  if (providers.some(({ name }) => name === QUERY_CLIENT_PROVIDER)) importLines.add(QUERY_CLIENT_IMPORT_LINE);

  const text = joinLines(providersFileLines([...importLines], providers.map(({ name }) => name)));
  await writeGeneratedFile(path.join(targetDir, 'src', 'app', 'providers.tsx'), text, dryRun, logger);
}
