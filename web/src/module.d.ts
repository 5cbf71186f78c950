// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The WebAssembly module built from the solver (web/page_api.h, bound in web/bindings.cpp). Every
// call answers JSON text, refusals and faults included: {"error": {"kind", "message", ...}}.
declare module 'mus39-module' {
  // A form as the page holds it, each field as chosen or typed ("" where nothing is): the module
  // writes it as an address and reads that address.
  export interface AddressForm {
    view: 'analysis' | 'ownHand' | 'trainer' | 'trainerTable' | 'sheet';
    player1?: string[];
    player2?: string[];
    seat?: string;
    score?: string;
    position?: string;
    partner?: Array<{ sign: string; required: boolean }>;
    rival1?: Array<{ sign: string; required: boolean }>;
    rival2?: Array<{ sign: string; required: boolean }>;
    seed?: string;
    caughtSigns?: boolean; // table mode: the rivals' signs now and then
  }

  export interface Mus39 {
    // Reading and writing addresses, for every view.
    readAddress(address: string, language: string): string;
    readForm(form: AddressForm, language: string): string;
    // The analyses, and the first answer of any view.
    answer(address: string, language: string): string;
    analyze(address: string, withExplanation: boolean): string;
    beatenBy(address: string, language: string): string;
    sweep(address: string): string;
    chart(address: string, language: string): string;
    // Words.
    messages(language: string): string;
    pageLanguage(forced: string, chosen: string, browser: string): string;
    signs(language: string): string;
    // The Chuleta: its data file handed over once, then its sheets and cells.
    sheetLoad(bytes: Uint8Array, language: string): string;
    sheet(address: string, language: string): string;
    sheetCell(address: string, row: number, score: number, language: string): string;
    // The trainer: its settings, the next round's seed, and the record and series as stored texts.
    trainerSettings(): string;
    trainerSeed(from: number, scoreFrom: number, scoreTo: number, position: string, language: string): string;
    trainerRecord(record: string, series: string, language: string): string;
    trainerPick(
      record: string,
      series: string,
      roundAddress: string,
      stage: string,
      choice: string,
      cost: number,
      best: boolean,
      dealOver: boolean,
    ): string;
    trainerNextDeal(record: string, series: string, size: number): string;
    trainerDealShown(record: string, series: string): string;
    trainerResize(record: string, series: string, size: number): string;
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

// The catalogues the build puts into the page's script, keyed by the words they are in (the
// languages with their own lance names; web/catalogue_plugin.ts), as the module gives them.
declare module 'virtual:mus39-catalogue' {
  const catalogues: Partial<Record<string, Record<string, string>>>;
  export default catalogues;
}
