// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The page's side of the own-hand worker (web/src/own_hand_worker.ts): one worker, started when
// the view first asks, handed the module the page compiled. Each ask replaces the one before: an
// answer to an older ask is dropped, so the view never shows figures of a request it has left.
// While an answer takes longer than a frame, the view says it is working.

import OwnHandWorker from 'mus39-own-hand-worker';

import { t } from './messages';
import type { OwnHandCall, WorkerAnswer } from './own_hand_worker';

type Calls = Array<{ call: OwnHandCall; args: string[] }>;

export class OwnHandClient {
  private worker: Worker | null = null;
  private next = 0;
  private waiting: { id: number; done: (answers: string[]) => void } | null = null;
  private busyTimer = 0;

  constructor(private readonly busy: (working: boolean) => void) {}

  private start(): Worker {
    const worker = new OwnHandWorker();
    const compiled = (window as unknown as { mus39Compiled?: Promise<WebAssembly.Module> }).mus39Compiled;
    if (compiled) {
      compiled.then(
        (module) => worker.postMessage({ module }),
        () => worker.postMessage({ module: null }),
      );
    } else {
      worker.postMessage({ module: null });
    }
    // A worker that cannot start answers the ask in flight as the module's faults are answered.
    worker.onerror = () => {
      if (!this.waiting) return;
      const { done } = this.waiting;
      this.waiting = null;
      this.setBusy(false);
      done([JSON.stringify({ error: { kind: 'internal', message: t('pageLoadFailed') } })]);
    };
    worker.onmessage = (event: MessageEvent<WorkerAnswer>) => {
      const answer = event.data;
      if (!this.waiting || answer.id !== this.waiting.id || !answer.answers) return;
      const { done } = this.waiting;
      this.waiting = null;
      this.setBusy(false);
      done(answer.answers);
    };
    return worker;
  }

  private setBusy(working: boolean): void {
    clearTimeout(this.busyTimer);
    if (working) {
      // Said only when the answer takes longer than a frame, so a quick one never flickers.
      this.busyTimer = window.setTimeout(() => this.busy(true), 16);
    } else {
      this.busy(false);
    }
  }

  // Asks the calls in order; `done` gets their answers unless a newer ask came first.
  ask(calls: Calls, done: (answers: string[]) => void): void {
    this.worker ??= this.start();
    const id = ++this.next;
    this.waiting = { id, done };
    this.setBusy(true);
    this.worker.postMessage({ id, calls });
  }

  // Forgets the ask in flight: the view was left.
  cancel(): void {
    this.waiting = null;
    this.setBusy(false);
  }
}
