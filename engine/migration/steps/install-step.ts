import { errorMessage } from '../../kernel/error-message.js';
import { paint, type Line, type LineStyle } from '../../kernel/styled-line.js';
import { runNpmInstall } from '../install.js';

/** The words and colours of one run's install step. */
export interface InstallTexts {
  heading: Line;
  done: Line;
  failed: Line;
  /** The colour of the failure's reason, printed after `failed`. */
  reasonStyle?: LineStyle;
}

/** Runs npm install in the finished target; a failure is reported and the run still ends normally. */
export async function installDependencies(target: string, texts: InstallTexts): Promise<void> {
  console.log(paint(texts.heading));
  try {
    await runNpmInstall(target);
    console.log(paint(texts.done));
  } catch (error) {
    console.error(paint(texts.failed), paint({ text: errorMessage(error), style: texts.reasonStyle }));
  }
}
