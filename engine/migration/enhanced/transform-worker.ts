import chalk from 'chalk';
import os from 'node:os';
import { parentPort, Worker, workerData } from 'node:worker_threads';
import { transformFailureCount } from '../../transforms/lib/report-transform-failure.js';
import type { OutletTarget } from '../../transforms/lib/codemod-frame.js';
import { transformSource, type FileOutcome } from './transform-file.js';

/** What the engine's entry finds in `workerData` when it starts as one of these workers. */
export const TRANSFORM_WORKER_MARK = 'vandrel transform worker';

interface WorkerData {
  mark: typeof TRANSFORM_WORKER_MARK;
  colourLevel: typeof chalk.level;
}

interface Task {
  id: number;
  text: string;
  shownPath: string;
  outlets?: OutletTarget;
}

/** A worker's answer; `redo` when a codemod reported a failure, which only the main thread's reporter sends. */
type Answer = { id: number; outcome: FileOutcome } | { id: number; redo: true };

/** Whether this thread was started as a transform worker. */
export function isTransformWorker(): boolean {
  return (workerData as WorkerData | null)?.mark === TRANSFORM_WORKER_MARK;
}

/** The worker's side: transforms each text it is sent and answers with the outcome. */
export function serveTransforms(): void {
  chalk.level = (workerData as WorkerData).colourLevel;
  parentPort!.on('message', ({ id, text, shownPath, outlets }: Task) => {
    const failures = transformFailureCount();
    const outcome = transformSource(text, shownPath, outlets);
    const answer: Answer = transformFailureCount() === failures ? { id, outcome } : { id, redo: true };
    parentPort!.postMessage(answer);
  });
}

// Measured on two cores: a worker starts in about 0.4 s (it compiles the engine) and transforms about
// a third slower than the main thread (its own warm-up and collector, the answers copied back), so
// W workers pay once N files at about 3.5 ms each take longer than 0.4 s + 1.3 * N * 3.5 ms / W:
// some 330 files for two workers, 200 for three.
export const SOURCES_WORTH_WORKERS = 300;

// The main thread keeps one core for reading, writing and printing; two workers at least, or none.
const FEWEST_WORKERS = 2;
const MOST_WORKERS = 4;

/** How many workers a pass of `sources` files gets: none when it runs from source, is small, or has too few cores. */
export function workerCount(sources: number, cores = os.availableParallelism()): number {
  // Workers re-enter the bundled engine; run from source (the tests) the pass stays on one thread.
  if (typeof __filename !== 'string' || sources < SOURCES_WORTH_WORKERS) return 0;
  const workers = Math.min(MOST_WORKERS, cores - 1);
  return workers >= FEWEST_WORKERS ? workers : 0;
}

interface Waiting {
  task: Task;
  resolve: (outcome: FileOutcome) => void;
  worker?: Worker;
}

/**
 * Worker threads, each with its own parser, fed texts and answering with outcomes. The caller keeps
 * the order of what is printed. A worker that fails hands its files back to the main thread, as
 * does a file whose codemods reported a failure (reports leave from the main thread), so the
 * outcome is always the one-thread outcome.
 */
export class TransformPool {
  private readonly workers: Worker[] = [];
  private readonly waiting = new Map<number, Waiting>();
  private readonly load = new Map<Worker, number>();
  private nextId = 0;

  /** `engine` is the bundled engine's file, which a worker starts from. */
  constructor(count: number, engine = __filename) {
    for (let i = 0; i < count; i++) {
      const worker = new Worker(engine, {
        workerData: { mark: TRANSFORM_WORKER_MARK, colourLevel: chalk.level } satisfies WorkerData,
      });
      worker.on('message', (answer: Answer) => this.answered(worker, answer));
      worker.on('error', () => this.lost(worker));
      worker.on('exit', () => this.lost(worker));
      this.workers.push(worker);
      this.load.set(worker, 0);
    }
  }

  transform(text: string, shownPath: string, outlets?: OutletTarget): Promise<FileOutcome> {
    return new Promise((resolve) => {
      const task = { id: this.nextId++, text, shownPath, outlets };
      const worker = this.leastLoaded();
      if (!worker) return resolve(transformSource(text, shownPath, outlets));
      this.waiting.set(task.id, { task, resolve, worker });
      this.load.set(worker, this.load.get(worker)! + 1);
      worker.postMessage(task);
    });
  }

  async close(): Promise<void> {
    const workers = this.workers.splice(0);
    await Promise.all(workers.map((worker) => worker.terminate()));
  }

  private leastLoaded(): Worker | undefined {
    let best: Worker | undefined;
    for (const worker of this.workers) if (!best || this.load.get(worker)! < this.load.get(best)!) best = worker;
    return best;
  }

  private answered(worker: Worker, answer: Answer): void {
    const waiting = this.waiting.get(answer.id);
    if (!waiting) return;
    this.waiting.delete(answer.id);
    this.load.set(worker, this.load.get(worker)! - 1);
    waiting.resolve('redo' in answer ? transformSource(waiting.task.text, waiting.task.shownPath, waiting.task.outlets) : answer.outcome);
  }

  private lost(worker: Worker): void {
    const index = this.workers.indexOf(worker);
    if (index === -1) return;
    this.workers.splice(index, 1);
    for (const [id, waiting] of this.waiting) {
      if (waiting.worker !== worker) continue;
      this.waiting.delete(id);
      waiting.resolve(transformSource(waiting.task.text, waiting.task.shownPath));
    }
  }
}
