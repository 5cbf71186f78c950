// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The WebAssembly module built from the solver (web/bindings.cpp). Every call answers JSON text,
// refusals and faults included: {"error": {"kind", "message"}}.
declare module 'mus39-module' {
  export interface Mus39 {
    readAddress(address: string, language: string): string;
    analyze(address: string, withExplanation: boolean): string;
    overview(address: string, language: string): string;
    beatenBy(address: string, language: string): string;
    sweep(address: string): string;
    chart(address: string, language: string): string;
    trainer(seed: string, language: string): string;
    messages(language: string): string;
    points(value: number, language: string): string;
    readScore(text: string, language: string): string;
    trainerSeed(from: string, scoreFrom: number, scoreTo: number, position: string, language: string): string;
    trainerRecord(record: string, series: string, language: string): string;
    // The "Con mis cartas" view: addresses #mis-cartas/CARDS-SEAT-SCORE-POSITION[-SIGNS].
    readOwnHandAddress(address: string, language: string): string;
    ownHand(address: string, language: string): string;
    ownHandSweep(address: string): string;
    ownHandChart(address: string, language: string): string;
    partnerSigns(language: string): string;
    atlasLegend(language: string): string;
    // The trainer's table mode.
    trainerTable(seed: string, language: string): string;
  }
  export default function createMus39(options?: {
    locateFile?: (path: string) => string;
    instantiateWasm?: (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance) => void,
    ) => object;
  }): Promise<Mus39>;
}

// The own-hand worker as the build makes it: a file of its own beside the page, or inside the
// one-file page (web/vite.config.ts).
declare module 'mus39-own-hand-worker' {
  const OwnHandWorker: new (options?: { name?: string }) => Worker;
  export default OwnHandWorker;
}
