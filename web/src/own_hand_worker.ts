// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The own-hand analysis off the page's thread: it walks every partner hand, which takes longer
// than a frame, so the page asks it here and keeps answering the reader meanwhile. The worker gets
// the module the page has already compiled (one compilation, no second download, and nothing to
// fetch from a one-file page opened from disk) and instantiates it itself.
//
// Messages in: {module: WebAssembly.Module | null} once, then {id, calls: [{call, args}]}.
// Messages out: {id, answers: [JSON text, ...]}, or {id, superseded: true} for a request a newer
// one replaced before it started.

import createMus39, { type Mus39 } from 'mus39-module';

export type OwnHandCall = 'answer' | 'chart';

export interface WorkerRequest {
  id: number;
  calls: Array<{ call: OwnHandCall; args: string[] }>;
}

export interface WorkerAnswer {
  id: number;
  answers?: string[];
  superseded?: boolean;
}

const scope = self as unknown as {
  onmessage: ((event: MessageEvent) => void) | null;
  postMessage(message: WorkerAnswer): void;
};

let receiveModule: (compiled: WebAssembly.Module | null) => void = () => undefined;
// Requests may come before the module does: they wait for it.
const module = new Promise<Mus39>((resolve, reject) => {
  receiveModule = (compiled) => load(compiled).then(resolve, reject);
});
let latest: WorkerRequest | null = null;
let scheduled = false;

function load(compiled: WebAssembly.Module | null): Promise<Mus39> {
  return createMus39({
    // The module's own way to find its .wasm needs an address beside this script, which a worker
    // made from a blob has not; with a compiled module it never looks.
    locateFile: (path) => path,
    ...(compiled
      ? {
          instantiateWasm(imports, receive) {
            void WebAssembly.instantiate(compiled, imports).then(receive);
            return {};
          },
        }
      : {}),
  });
}

// Only the newest request is worked out: those that came while the module was busy are answered
// as superseded, so the page never waits for figures it would not show.
async function run(): Promise<void> {
  const mus39 = await module;
  scheduled = false;
  const request = latest;
  latest = null;
  if (!request) return;
  const answers = request.calls.map(({ call, args }) => {
    try {
      return (mus39[call] as (...a: string[]) => string)(...args);
    } catch (error) {
      return JSON.stringify({ error: { kind: 'internal', message: String(error) } });
    }
  });
  scope.postMessage({ id: request.id, answers });
}

scope.onmessage = (event: MessageEvent) => {
  const data = event.data as { module?: WebAssembly.Module | null } & Partial<WorkerRequest>;
  if ('module' in data) {
    receiveModule(data.module ?? null);
    return;
  }
  if (latest) scope.postMessage({ id: latest.id, superseded: true });
  latest = data as WorkerRequest;
  if (!scheduled) {
    scheduled = true;
    setTimeout(() => void run(), 0);
  }
};
