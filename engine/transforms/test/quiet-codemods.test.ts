import path from 'node:path';
import { describeCodemod } from '../../../test/support/describe-codemod.js';
import { convertStaticImageImports } from '../static-image-imports.js';
import { convertViteEnvVariables } from '../vite-env-variables.js';

// Codemods that print nothing: only their fixture pairs and second runs to check.
const fixtures = (folder: string) => path.join(import.meta.dirname, 'fixtures', folder);

describeCodemod(fixtures('static-image-imports'), convertStaticImageImports);
describeCodemod(fixtures('vite-env-variables'), convertViteEnvVariables);
