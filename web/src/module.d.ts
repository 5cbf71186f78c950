// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The mus39 developers
// The WebAssembly module built from the solver (web/bindings.cpp): the session of the page's
// current request (web/page_session.h), the trainer's log (web/trainer_log.h) and the calls that
// hold no request (web/page_api.h). Every call answers JSON text, refusals and faults included:
// {"error": {"kind", "message", ...}}.
declare module 'mus39-module' {
  // A form as the page holds it, each field as chosen or typed ("" where nothing is): the session
  // reads it as it reads that form's address.
  export interface AddressForm {
    view: 'analysis' | 'ownHand' | 'trainer' | 'trainerTable' | 'sheet';
    reyes?: string; // the rules: "8" or "4", and "40", "35" or "30"; empty for the standard game
    to?: string;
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

  // The current request and what the module worked out for it: read once, analysed once.
  export interface PageSession {
    // The address (as the browser decoded it) or the form becomes the current request: its
    // reading, with an analysis's first answer in it.
    read(address: string, language: string): string;
    readForm(form: AddressForm, language: string): string;
    // What the current request answers, from the analysis already made.
    answer(language: string): string;
    analyze(withExplanation: boolean): string;
    holdings(language: string): string;
    sweep(): string;
    chart(language: string): string;
    // The Chuleta: its data file handed over once, then the current sheet, a cell, a row's cells.
    sheetLoad(bytes: Uint8Array, language: string): string;
    sheet(language: string): string;
    sheetCell(row: number, score: number, language: string): string;
    sheetRow(row: number, language: string): string;
    // A pick in the current trainer round, counted in the log.
    trainerPick(log: TrainerLog, stage: string, choice: string): string;
    trainerShown(log: TrainerLog, language: string): string;
    delete(): void;
  }

  // The trainer's record and series, held by the module; each change answers {"kept": the JSON
  // text to store}.
  export interface TrainerLog {
    // kept: what the browser stored as JSON, parsed (null for none); else the earlier texts.
    open(kept: unknown, earlierRecord: string, earlierSeries: string, size: number): string;
    nextDeal(size: number): string;
    resize(size: number): string;
    clearRecord(): string;
    text(language: string): string;
    delete(): void;
  }

  export interface Mus39 {
    PageSession: new () => PageSession;
    TrainerLog: new () => TrainerLog;
    // Words.
    messages(language: string): string;
    pageLanguage(forced: string, chosen: string, browser: string): string;
    signs(language: string): string;
    // The rules: the values a deck's card slot offers, and an address under other rules.
    cardChoices(reyes: string, language: string): string;
    withRules(address: string, reyes: string, to: string, language: string): string;
    // The trainer's settings and the next round's seed, under the rules.
    trainerSettings(reyes: string, to: string): string;
    trainerSeed(
      from: number,
      scoreFrom: number,
      scoreTo: number,
      position: string,
      reyes: string,
      to: string,
      language: string,
    ): string;
    // How many analyses the module has run.
    analysesRun(): number;
  }
  export default function createMus39(options?: {
    locateFile?: (path: string) => string;
    instantiateWasm?: (
      imports: WebAssembly.Imports,
      receive: (instance: WebAssembly.Instance) => void,
    ) => object;
  }): Promise<Mus39>;
}

// The catalogues the build puts into the page's script, keyed by the words they are in (the
// languages with their own lance names; web/catalogue_plugin.ts), as the module gives them.
declare module 'virtual:mus39-catalogue' {
  const catalogues: Partial<Record<string, Record<string, string>>>;
  export default catalogues;
}
